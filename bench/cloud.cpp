// The cloud file store fetching 200 missing pictures (16 KB each, larger than the bundled ones)
// from a web server on 127.0.0.1, as a first start with a fresh catalogue does:
//   Download200   wall time from asking for all 200 in one frame to the last answer run on
//                 the main thread, through the real sockets, temporary files, fsyncs and
//                 renames; frames run at 60 Hz meanwhile, as the game's do
//   counters      ask_ms: the main thread's work (its own CPU time) in the frame that asks
//                 for all 200, ask_wall_ms the same frame by the clock (on a busy machine the
//                 workers it wakes take the CPU from it); max_frame_ms: the most main-thread
//                 CPU time any later frame spent on answers; frames: how many frames the
//                 downloads spanned. Each is the worst of all iterations; the first iteration
//                 also starts the worker threads.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/MainThreadQueue.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/DesktopCloudFileStore.h"
#include "support/BucketServer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPictures = 200;
constexpr size_t kPictureBytes = 16 * 1024;
constexpr auto kFrame = std::chrono::microseconds(16'667);

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// This thread's CPU time: the work it did, not the time others held the CPU.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_Download200(benchmark::State& state) {
    tv::test::ScratchDir bucket;
    std::filesystem::create_directories(bucket.File("Levels"));
    const std::string bytes(kPictureBytes, 'p');
    for (int i = 0; i < kPictures; ++i)
        tv::test::ScratchDir::Write(bucket.File("Levels/Server" + std::to_string(i) + ".png"),
                                    bytes);
    tv::test::BucketServer server(bucket.Path());
    tv::MainThreadQueue queue;
    tv::DesktopCloudFileStore::Settings settings;
    settings.bucket = tv::BucketAddress::Parse(server.Url()).value();
    tv::DesktopCloudFileStore store(settings, queue);

    double askMs = 0, askWallMs = 0, maxFrameMs = 0, frames = 0;
    for (auto _ : state) {
        tv::test::ScratchDir data;
        int answered = 0, failed = 0;
        const auto start = Clock::now();
        const double askStart = ThreadCpuMs();
        for (int i = 0; i < kPictures; ++i) {
            const std::string name = "Server" + std::to_string(i) + ".png";
            store.Download("Levels/" + name, data.File(name), [&](const tv::TaskResult& r) {
                ++answered;
                failed += !r.Completed();
            });
        }
        askMs = std::max(askMs, ThreadCpuMs() - askStart);
        askWallMs = std::max(askWallMs, Ms(Clock::now() - start));
        auto nextFrame = start + kFrame;
        while (answered < kPictures) {
            std::this_thread::sleep_until(nextFrame);
            nextFrame += kFrame;
            const double frameStart = ThreadCpuMs();
            queue.RunPending();
            maxFrameMs = std::max(maxFrameMs, ThreadCpuMs() - frameStart);
            ++frames;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (failed) state.SkipWithError("a download failed");
    }
    state.counters["ask_ms"] = askMs;
    state.counters["ask_wall_ms"] = askWallMs;
    state.counters["max_frame_ms"] = maxFrameMs;
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Download200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
