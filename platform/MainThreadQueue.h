#pragma once
// Hands work from worker threads (downloads, service answers) back to the main thread, which
// runs it at a fixed point of the frame so game objects are only ever touched there.
#include <functional>
#include <mutex>
#include <vector>

namespace tv {

class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // The queue the engine drains at the start of every frame.
    static MainThreadQueue& Main();

    // Safe from any thread.
    void Post(Task task);

    // Main thread: runs everything posted before this call, in posting order. Tasks posted while
    // these run wait for the next call, so a task that reposts itself cannot stall the frame.
    // A task that throws is logged and skipped; the rest still run. A call from inside a running
    // task does nothing (returns 0). Returns how many ran.
    int RunPending();

    bool Empty() const;

    // Called (from the posting thread) after every Post, so a main loop that sleeps between
    // frames wakes at once for the continuation. Empty: no wake-up.
    void SetWakeHook(std::function<void()> hook);

private:
    mutable std::mutex mutex_;
    std::vector<Task> pending_;
    std::vector<Task> running_;  // kept to reuse its capacity frame after frame
    bool draining_ = false;      // main thread only
    std::function<void()> wake_;
};

}  // namespace tv
