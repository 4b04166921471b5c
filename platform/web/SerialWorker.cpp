// The browser build has no threads: a worker's jobs run on the main thread instead, in the order
// they were posted, a slice at a time between frames (MainThreadQueue), so a burst of picture
// writes is spread over frames rather than stalling one. Jobs still never run inside Post, and a
// job's own report to the main-thread queue comes in a later frame, as with a thread.
#include "platform/SerialWorker.h"

#include <chrono>
#include <deque>
#include <exception>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace tv {
namespace {

// How long one slice may run jobs; one job always runs, however long it takes.
constexpr std::chrono::milliseconds kSlice{8};

struct Posted {
    const SerialWorker* owner;
    SerialWorker::Job job;
};

std::deque<Posted>& Queue() {
    static std::deque<Posted> queue;
    return queue;
}
bool sliceQueued = false;

void RunJob(SerialWorker::Job& job) {
    try {
        job();
    } catch (const std::exception& e) {
        Log::Error(std::string("Worker job failed: ") + e.what());
    } catch (...) {
        Log::Error("Worker job failed with an unknown exception");
    }
}

void RunSlice();

void QueueSlice() {
    if (sliceQueued) return;
    sliceQueued = true;
    MainThreadQueue::Main().Post(&RunSlice);
}

void RunSlice() {
    sliceQueued = false;
    const auto start = std::chrono::steady_clock::now();
    do {
        if (Queue().empty()) return;
        Posted next = std::move(Queue().front());
        Queue().pop_front();
        RunJob(next.job);
    } while (std::chrono::steady_clock::now() - start < kSlice);
    if (!Queue().empty()) QueueSlice();
}

}  // namespace

SerialWorker::~SerialWorker() {
    // As with a thread, every job already posted runs before its owner goes.
    std::deque<Posted> mine;
    std::deque<Posted> others;
    for (Posted& posted : Queue())
        (posted.owner == this ? mine : others).push_back(std::move(posted));
    Queue() = std::move(others);
    for (Posted& posted : mine) RunJob(posted.job);
}

void SerialWorker::Post(Job job) {
    if (!job) return;
    Queue().push_back(Posted{this, std::move(job)});
    QueueSlice();
}

bool SerialWorker::WaitUntilAllIdle(std::chrono::milliseconds) {
    // Nothing can be waited for on the only thread; the jobs run between frames.
    return Queue().empty();
}

}  // namespace tv
