/*
 * Records and logs what would be shared, then posts an outcome that depends only on whether the
 * attached file exists.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/Log.h"

namespace tv {

DesktopShareSheet::DesktopShareSheet(MainThreadQueue& queue) : answers_(queue) {}

void DesktopShareSheet::Share(
    const Content& content, std::function<void(Outcome outcome, const std::string& target)> done) {
    shared_.push_back(content);
    std::error_code error;
    // An empty path means no attachment and counts as shared, while a path to a folder counts as
    // missing. The error code keeps the check from throwing.
    const bool missing =
        !content.filePath.empty() && !std::filesystem::is_regular_file(content.filePath, error);
    Log::Info("Share: subject \"" + content.subject + "\", text \"" + content.text + "\", link " +
              content.url + ", file " + (content.filePath.empty() ? "none" : content.filePath));
    const Outcome outcome = missing ? Outcome::NotShared : Outcome::Shared;
    if (missing) Log::Warning("Share: the attached file is not there: " + content.filePath);
    // The target is empty, as no app was chosen.
    if (done) answers_.Post([outcome, done = std::move(done)] { done(outcome, ""); });
}

}  // namespace tv
