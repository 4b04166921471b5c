#include "platform/desktop/DesktopReviewFlow.h"

#include <utility>

#include "platform/Log.h"

namespace tv {

DesktopReviewFlow::DesktopReviewFlow(MainThreadQueue& queue) : answers_(queue) {}

void DesktopReviewFlow::RequestInfo(std::function<void(const Status& status)> done) {
    ++infoRequests_;
    haveInfo_ = true;
    Log::Info("Review: information requested (a desktop has no review dialog)");
    if (done) answers_.Post([done = std::move(done)] { done(Status::Ok()); });
}

void DesktopReviewFlow::Launch(std::function<void()> done) {
    ++launches_;
    // The flow still ends without information, as a phone's does: the caller only learns that
    // it is over.
    if (!haveInfo_) Log::Warning("Review: launched without a successful information request");
    Log::Info("Review: flow launched and over");
    answers_.Post(std::move(done));
}

}  // namespace tv
