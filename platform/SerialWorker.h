#pragma once
// Runs slow jobs (encoding and writing a picture) one after another on a thread of its own, in
// the order they were posted, so the main thread never waits for them and two jobs on the same
// file cannot overtake each other. The thread starts with the first job. The destructor lets
// every job already posted finish, then joins the thread, so no job outlives its owner.
//
// A job reports back by posting to MainThreadQueue::Main(); it must not touch game objects.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tv {

class SerialWorker {
public:
    using Job = std::function<void()>;

    SerialWorker() = default;
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    // Safe from any thread. A job that throws is logged and skipped.
    void Post(Job job);

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tv
