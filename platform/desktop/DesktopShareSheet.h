#pragma once
// The share sheet on the desktop, which has no apps to hand a picture to. A share with a
// picture attached puts it on the clipboard (ClipboardImage: wl-copy or xclip, when one is
// there and the program has a window) and keeps a copy in <gallery>/Tilvane/Shared/ under the
// attached file's name, replacing an earlier copy; a toast tells the player which of the two
// happened and where the copy is. The answer's target is "clipboard" when the picture went to
// the clipboard, "file" when only the copy was made; the outcome is NotShared when neither
// worked or the attachment is missing or no PNG, Shared otherwise (a share without a file has
// nothing to hand on: Shared, target ""). Every share is logged and recorded. The clipboard
// helper runs on a worker thread; answers arrive on the main thread. Main thread only.
#include <optional>
#include <vector>

#include "platform/desktop/ClipboardImage.h"
#include "platform/desktop/MainThreadAnswers.h"
#include "platform/desktop/WorkerAnswers.h"
#include "platform/services/ShareSheet.h"

namespace tv {

class DesktopGallery;

class DesktopShareSheet : public ShareSheet {
public:
    static constexpr const char* kAlbum = "Tilvane";
    static constexpr const char* kSharedFolder = "Shared";

    // `gallery` keeps the copies (none when null). With `useClipboard` the session's helper
    // is looked up at each share; without it (headless runs, whose scripts must not replace
    // the player's clipboard) only a tool given to SetClipboardTool is used.
    explicit DesktopShareSheet(const DesktopGallery* gallery = nullptr, bool useClipboard = false,
                               MainThreadQueue& queue = MainThreadQueue::Main());

    void Share(const Content& content,
               std::function<void(Outcome outcome, const std::string& target)> done) override;

    const std::vector<Content>& Shared() const { return shared_; }
    // A helper of the caller's own (tests), used in place of the session's.
    void SetClipboardTool(std::optional<ClipboardImage::Tool> tool) { tool_ = std::move(tool); }

private:
    void Answer(Outcome outcome, const std::string& target, const std::string& toast,
                std::function<void(Outcome, const std::string&)> done);

    const DesktopGallery* gallery_;
    bool useClipboard_;
    std::optional<ClipboardImage::Tool> tool_;
    std::vector<Content> shared_;
    MainThreadAnswers answers_;
    WorkerAnswers workers_;  // last: joined first, while the answers can still be posted
};

}  // namespace tv
