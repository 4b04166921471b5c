/*
 * Post gathers tasks under the mutex; RunPending takes the whole batch and runs it unlocked, so a
 * task can itself call Post.
 */
#include "platform/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/Log.h"

namespace tv {

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(Task task) {
    if (!task) return;
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(task));
        wake = wake_;
    }
    // A copy of the hook is called after unlocking, so the hook may use the queue without
    // deadlock.
    if (wake) wake();
}

void MainThreadQueue::SetWakeHook(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(hook);
}

int MainThreadQueue::RunPending() {
    // A nested drain would change running_ while the outer loop walks it.
    if (draining_) return 0;
    draining_ = true;
    {
        std::lock_guard lock(mutex_);
        // running_ is empty here, so the swap also empties pending_.
        running_.swap(pending_);
    }
    int ran = 0;
    for (Task& task : running_) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(std::string("Main thread task failed: ") + e.what());
        } catch (...) {
            Log::Error("Main thread task failed with an unknown exception");
        }
        ++ran;
    }
    running_.clear();
    draining_ = false;
    return ran;
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace tv
