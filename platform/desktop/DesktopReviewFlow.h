#pragma once
// The review flow on the desktop: there is no store dialog, so the information request always
// succeeds and a launch is over at once; both are logged and counted. Answers arrive on the
// main thread, as the interface promises. Main thread only.
#include "platform/desktop/MainThreadAnswers.h"
#include "platform/services/ReviewFlow.h"

namespace tv {

class DesktopReviewFlow : public ReviewFlow {
public:
    explicit DesktopReviewFlow(MainThreadQueue& queue = MainThreadQueue::Main());

    void RequestInfo(std::function<void(const Status& status)> done) override;
    void Launch(std::function<void()> done) override;

    int InfoRequests() const { return infoRequests_; }
    int Launches() const { return launches_; }

private:
    int infoRequests_ = 0;
    int launches_ = 0;
    bool haveInfo_ = false;
    MainThreadAnswers answers_;
};

}  // namespace tv
