/*
 * Records and logs each share request, then hands it to the page under an id whose answer later
 * reaches the caller's callback.
 */
#include "platform/web/WebShareSheet.h"

#include <utility>

#include "platform/Log.h"

// web/compat/library_page.js
extern "C" {
void tv_js_share(int id, const char* file, const char* subject, const char* text, const char* url);
}

namespace tv {
namespace {

// Tilvane.share (web/shell/page.js) answers with "share" or "download" as its text.

}  // namespace

void WebShareSheet::Share(const Content& content,
                          std::function<void(Outcome outcome, const std::string& target)> done) {
    shared_.push_back(content);
    Log::Info("Share: subject \"" + content.subject + "\", link " + content.url + ", file " +
              (content.filePath.empty() ? "none" : content.filePath));
    // The answer is registered first because the page call needs its id; done moves into it and so
    // outlives this call.
    const int id = answers_.Add([done = std::move(done)](bool ok, const std::string& how) {
        if (!ok) Log::Info("Share: not shared (" + how + ")");
        // A failure's reason goes only to the log; the caller gets an empty target.
        if (done) done(ok ? Outcome::Shared : Outcome::NotShared, ok ? how : "");
    });
    tv_js_share(id, content.filePath.c_str(), content.subject.c_str(), content.text.c_str(),
                content.url.c_str());
}

}  // namespace tv
