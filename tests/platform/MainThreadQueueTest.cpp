// Work posted from real worker threads runs on the draining thread, once, in posting order.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace tv {
namespace {

TEST(MainThreadQueueTest, RunsEveryPostFromWorkersOnTheMainThreadInOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 2000;
    MainThreadQueue queue;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Touched only by tasks, hence only on the main thread: no lock on purpose, so the
    // sanitizer would flag a task run elsewhere.
    std::vector<std::vector<int>> seen(kThreads);
    int offThread = 0;
    std::atomic<bool> go{false};

    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kPosts; ++i) {
                queue.Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offThread;
                    seen[t].push_back(i);
                });
            }
        });
    }
    go = true;
    int ran = 0;
    while (ran < kThreads * kPosts) ran += queue.RunPending();
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(queue.RunPending(), 0);

    EXPECT_EQ(offThread, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPosts));
        for (int i = 0; i < kPosts; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int stage = 0;
    queue.Post([&] {
        stage = 1;
        queue.Post([&] { stage = 2; });
        EXPECT_EQ(queue.RunPending(), 0);  // a nested drain does nothing
    });
    EXPECT_EQ(queue.RunPending(), 1);
    EXPECT_EQ(stage, 1);
    EXPECT_FALSE(queue.Empty());
    EXPECT_EQ(queue.RunPending(), 1);
    EXPECT_EQ(stage, 2);
    EXPECT_TRUE(queue.Empty());
}

TEST(MainThreadQueueTest, AThrowingTaskIsLoggedAndTheRestStillRun) {
    MainThreadQueue queue;
    LogCapture log;
    int after = 0;
    queue.Post([] { throw std::runtime_error("download handler broke"); });
    queue.Post([&] { ++after; });
    EXPECT_EQ(queue.RunPending(), 2);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("download handler broke"));
}

}  // namespace
}  // namespace tv
