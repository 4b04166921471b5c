// Jobs posted to a worker run off the posting thread, one after another in posting order, and
// the worker's end waits for every job already posted; a job that throws is logged and skipped.
#include "platform/SerialWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace tv {
namespace {

TEST(SerialWorkerTest, RunsJobsInOrderOffThePostingThreadAndFinishesThemBeforeItGoes) {
    constexpr int kJobs = 500;
    const std::thread::id poster = std::this_thread::get_id();
    // Written by the jobs only; read after the worker is gone, which joins its thread.
    std::vector<int> order;
    int onPoster = 0;
    LogCapture log;
    {
        SerialWorker worker;
        for (int i = 0; i < kJobs; ++i) {
            worker.Post([&, i] {
                if (std::this_thread::get_id() == poster) ++onPoster;
                if (i == 7) throw std::runtime_error("disk on fire");
                order.push_back(i);
            });
        }
    }
    ASSERT_EQ(int(order.size()), kJobs - 1) << "every job ran before the worker went";
    for (int i = 0, expected = 0; i < int(order.size()); ++i, ++expected) {
        if (expected == 7) ++expected;
        ASSERT_EQ(order[i], expected) << "in posting order";
    }
    EXPECT_EQ(onPoster, 0);
    EXPECT_TRUE(log.Contains("disk on fire"));
}

// Headless frames wait on this: it must see jobs of every worker, and give up at its limit.
TEST(SerialWorkerTest, WaitUntilAllIdleSeesEveryWorkersJobsAndGivesUpAtItsLimit) {
    using namespace std::chrono_literals;
    SerialWorker a, b;
    std::atomic<bool> release{false};
    std::atomic<int> done{0};
    a.Post([&] {
        std::this_thread::sleep_for(30ms);
        ++done;
    });
    b.Post([&] {
        while (!release) std::this_thread::sleep_for(1ms);
        ++done;
    });
    EXPECT_FALSE(SerialWorker::WaitUntilAllIdle(50ms));  // b is still held
    release = true;
    EXPECT_TRUE(SerialWorker::WaitUntilAllIdle(5s));
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(SerialWorker::WaitUntilAllIdle(0ms));  // nothing posted: at once
}

TEST(SerialWorkerTest, AWorkerNeverGivenAJobEndsAtOnce) {
    SerialWorker worker;
    worker.Post({});  // an empty job is ignored, and starts no thread
}

}  // namespace
}  // namespace tv
