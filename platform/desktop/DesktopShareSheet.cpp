/*
 * Share runs through a series of early exits, each ending in one call of Answer: no file, an
 * unreadable picture, no clipboard tool, and last the worker that runs the tool. The gallery copy
 * is written before the worker starts, so its path is settled when the clipboard result is
 * combined with it. An empty path stands for "no copy" throughout.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include <cstdlib>
#include <utility>

#include "platform/Log.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/services/Services.h"

namespace tv {

namespace {

// "/tmp/shot.png" gives "shot.png"; a path without a slash is already a name.
std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The copy's folder as the player would type it: the home folder as "~".
std::string Shown(const std::string& path) {
    const std::string folder = path.substr(0, path.rfind('/'));
    const char* home = std::getenv("HOME");
    // The slash at the end keeps a sibling folder from matching: with HOME "/home/me",
    // "/home/me/Pictures" becomes "~/Pictures" but "/home/me2/Pictures" stays whole. An unset or
    // relative HOME turns the shortening off.
    const std::string prefix = home && home[0] == '/' ? std::string(home) + "/" : "";
    if (!prefix.empty() && folder.rfind(prefix, 0) == 0) return "~/" + folder.substr(prefix.size());
    return folder;
}

std::string ToastFor(bool clipboard, const std::string& copy) {
    if (clipboard && !copy.empty())
        return "Picture copied to the clipboard and saved in " + Shown(copy);
    if (clipboard) return "Picture copied to the clipboard";
    if (!copy.empty()) return "Picture saved in " + Shown(copy);
    return "The picture could not be shared";
}

}  // namespace

DesktopShareSheet::DesktopShareSheet(const DesktopGallery* gallery, bool useClipboard,
                                     MainThreadQueue& queue)
    : gallery_(gallery), useClipboard_(useClipboard), answers_(queue) {}

void DesktopShareSheet::Share(
    const Content& content, std::function<void(Outcome outcome, const std::string& target)> done) {
    shared_.push_back(content);
    Log::Info("Share: subject \"" + content.subject + "\", text \"" + content.text + "\", link " +
              content.url + ", file " + (content.filePath.empty() ? "none" : content.filePath));
    if (content.filePath.empty()) {
        Answer(Outcome::Shared, "", "", std::move(done));
        return;
    }
    // The bytes are read once and serve both the gallery copy and the clipboard.
    Result<std::string> picture = DesktopGallery::ReadPicture(content.filePath);
    if (!picture) {
        Log::Warning("Share: the attached file cannot be handed on: " + content.filePath + ": " +
                     picture.error());
        Answer(Outcome::NotShared, "", "The picture could not be shared", std::move(done));
        return;
    }
    std::string copy;
    // A failed copy is logged but does not end the share, as the clipboard may still take the
    // picture.
    if (gallery_) {
        Result<std::string> written =
            gallery_->WriteInto(*picture, {kAlbum, kSharedFolder}, NameOf(content.filePath));
        if (written)
            copy = *written;
        else
            Log::Warning("Share: no copy kept: " + written.error());
    }
    // A tool set by the caller wins and is used even when useClipboard_ is false.
    std::optional<ClipboardImage::Tool> tool = tool_;
    if (!tool && useClipboard_) tool = ClipboardImage::Find();
    if (!tool) {
        Answer(copy.empty() ? Outcome::NotShared : Outcome::Shared, copy.empty() ? "" : "file",
               ToastFor(false, copy), std::move(done));
        return;
    }
    // The helper may take a moment (or hang): the frame loop does not wait for it.
    workers_.Run([this, tool = *tool, png = std::move(*picture), copy, done = std::move(done)] {
        // The lambda owns its picture, path and callback, because Share and its arguments may be
        // gone by the time this runs.
        Status copied = ClipboardImage::Copy(tool, png);
        if (!copied) Log::Warning("Share: not on the clipboard: " + copied.error());
        const bool clipboard = copied.ok();
        const Outcome outcome = clipboard || !copy.empty() ? Outcome::Shared : Outcome::NotShared;
        // When both ways worked the target is "clipboard", while the toast names both.
        const std::string target = clipboard ? "clipboard" : copy.empty() ? "" : "file";
        Answer(outcome, target, ToastFor(clipboard, copy), done);
    });
}

void DesktopShareSheet::Answer(Outcome outcome, const std::string& target, const std::string& toast,
                               std::function<void(Outcome, const std::string&)> done) {
    // The toast service is looked up when the answer runs, not when it is posted, so an emptied
    // slot is noticed. The toast comes before the callback.
    answers_.Post([outcome, target, toast, done = std::move(done)] {
        if (!toast.empty())
            if (Toasts* toasts = Services::Current().toasts)
                toasts->Show(toast, Toasts::Duration::Long);
        if (done) done(outcome, target);
    });
}

}  // namespace tv
