/*
 * Post appends jobs to a queue and one thread takes them off the front, running each outside the
 * lock so that posting does not wait for a running job. Two locks are in play: mutex_ guards one
 * worker's queue and stop flag, while unfinishedMutex_ guards a job count shared by all workers.
 */
#include "platform/SerialWorker.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/Log.h"

namespace tv {

SerialWorker::~SerialWorker() {
    {
        // Set under the lock, or Loop could test the flag, miss the change and sleep through the
        // notify.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void SerialWorker::Post(Job job) {
    if (!job) return;
    {
        // Counted before it is queued, so a fast job cannot be subtracted before it was added.
        std::lock_guard count(unfinishedMutex_);
        ++unfinished_;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // Started on first use: most owners never post anything.
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    }
    wake_.notify_one();
}

void SerialWorker::Loop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping still drains the queue: a posted write is never dropped.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error(std::string("Worker job failed: ") + e.what());
        } catch (...) {
            Log::Error("Worker job failed with an unknown exception");
        }
        // Also reached after a throw; otherwise the count would never return to zero.
        JobDone();
    }
}

void SerialWorker::JobDone() {
    {
        std::lock_guard count(unfinishedMutex_);
        --unfinished_;
    }
    allIdle_.notify_all();
}

bool SerialWorker::WaitUntilAllIdle(std::chrono::milliseconds limit) {
    std::unique_lock count(unfinishedMutex_);
    return allIdle_.wait_for(count, limit, [] { return unfinished_ == 0; });
}

}  // namespace tv
