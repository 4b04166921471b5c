#pragma once
// The share sheet on the desktop: nothing to hand the content to, so each share is logged and
// recorded and reported as shared with no known target. An attached file that does not exist
// is reported as not shared, as a phone's sheet could not attach it. Answers arrive on the
// main thread. Main thread only.
#include <vector>

#include "platform/desktop/MainThreadAnswers.h"
#include "platform/services/ShareSheet.h"

namespace tv {

class DesktopShareSheet : public ShareSheet {
public:
    explicit DesktopShareSheet(MainThreadQueue& queue = MainThreadQueue::Main());

    void Share(const Content& content,
               std::function<void(Outcome outcome, const std::string& target)> done) override;

    const std::vector<Content>& Shared() const { return shared_; }

private:
    std::vector<Content> shared_;
    MainThreadAnswers answers_;
};

}  // namespace tv
