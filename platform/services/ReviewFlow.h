#pragma once
// The platform's in-app review flow: first request the flow's information, then launch it. The
// platform alone decides whether a dialog appears; that is never reported.
#include <functional>

#include "platform/Result.h"

namespace tv {

class ReviewFlow {
public:
    virtual ~ReviewFlow() = default;

    // Asks whether a review flow can run now; `done` runs on the main thread, failing with the
    // platform's error.
    virtual void RequestInfo(std::function<void(const Status& status)> done) = 0;
    // Launches the flow with the information of the last successful RequestInfo; `done` runs on
    // the main thread when the flow is over.
    virtual void Launch(std::function<void()> done) = 0;
};

}  // namespace tv
