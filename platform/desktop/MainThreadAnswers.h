#pragma once
// Delivers a service's answers through the main-thread queue, as a phone's services do, so a
// caller never sees its callback run inside the call that asked. Answers still waiting when
// their owner is destroyed are dropped: the queue outlives every engine of the process (tests
// run many), and a callback must not reach into a later run.
#include <functional>
#include <memory>

#include "platform/MainThreadQueue.h"

namespace tv {

class MainThreadAnswers {
public:
    explicit MainThreadAnswers(MainThreadQueue& queue = MainThreadQueue::Main());
    MainThreadAnswers(const MainThreadAnswers&) = delete;
    MainThreadAnswers& operator=(const MainThreadAnswers&) = delete;

    // Safe from any thread; the answer runs on the main thread when the queue is next drained.
    void Post(std::function<void()> answer);

private:
    MainThreadQueue& queue_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace tv
