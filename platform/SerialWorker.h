#pragma once
// Runs slow jobs (encoding and writing a picture) one after another on a thread of its own, in
// the order they were posted, so the main thread never waits for them and two jobs on the same
// file cannot overtake each other. The thread starts with the first job. The destructor lets
// every job already posted finish, then joins the thread, so no job outlives its owner.
//
// A job reports back by posting to MainThreadQueue::Main(); it must not touch game objects.
#include <chrono>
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

    // Waits until every job posted to any worker has run, or `limit` passes; true when all
    // have. Headless runs call it before each frame: their frames take no real time when
    // nothing is drawn, so without it a script's "wait 2" would end long before a picture
    // written in its first frame is on disk.
    static bool WaitUntilAllIdle(std::chrono::milliseconds limit);

private:
    void Loop();
    static void JobDone();

    // Jobs posted to any worker and not yet run, guarded by unfinishedMutex_.
    static inline int unfinished_ = 0;
    static inline std::mutex unfinishedMutex_;
    static inline std::condition_variable allIdle_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tv
