// Jobs posted to a worker run off the posting thread, one after another in posting order, and
// the worker's end waits for every job already posted; a job that throws is logged and skipped.
#include "platform/SerialWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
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

// Most owners never post a job: their worker must end without waiting on a thread that never
// started, and an empty job must be dropped rather than run (it would throw when called).
TEST(SerialWorkerTest, AWorkerNeverGivenAJobEndsAtOnce) {
    using namespace std::chrono_literals;
    LogCapture log;
    auto ended = std::make_shared<std::promise<bool>>();
    std::future<bool> endedInTime = ended->get_future();
    std::thread owner([ended] {
        bool idle = false;
        {
            SerialWorker worker;
            worker.Post({});
            // A job of another test's worker may still be finishing; an empty job counted but
            // never run would keep this false for ever.
            idle = SerialWorker::WaitUntilAllIdle(5s);
        }
        ended->set_value(idle);
    });
    // Far beyond what ending an idle worker takes; a hang fails here instead of stalling.
    if (endedInTime.wait_for(20s) != std::future_status::ready) {
        owner.detach();
        FAIL() << "the worker did not end";
    }
    owner.join();
    EXPECT_TRUE(endedInTime.get()) << "the empty job was counted as waiting to run";
    EXPECT_FALSE(log.Contains("Worker job failed")) << "the empty job was run";
}

}  // namespace
}  // namespace tv
