// One frame's pass over 20,000 behaviours (target: under 0.5 ms). The baseline is the same
// number of virtual calls over a plain vector, the least any per-object hook can cost; the
// engine's passes are reported against it as "x_baseline".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

constexpr int kBehaviours = 20000;

class Spinner : public tv::BehaviourT<Spinner> {
public:
    float angle = 0;
    void Update() override { angle += tv::Time::DeltaTime() * 90.0f; }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainSpinner : PlainBase {
    float angle = 0;
    void Update() override { angle += tv::Time::DeltaTime() * 90.0f; }
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Seconds per pass of the baseline, measured once per run so the ratios compare like with
// like: the best of several batches, as the benchmarks below settle on their steady state too.
double BaselineSeconds() {
    static double seconds = [] {
        std::vector<std::unique_ptr<PlainBase>> items;
        for (int i = 0; i < kBehaviours; ++i) items.push_back(std::make_unique<PlainSpinner>());
        double best = 1e9;
        for (int batch = 0; batch < 20; ++batch) {
            constexpr int kRounds = 20;
            auto start = Clock::now();
            for (int r = 0; r < kRounds; ++r) {
                for (auto& it : items) it->Update();
                benchmark::ClobberMemory();
            }
            best = std::min(best, Seconds(Clock::now() - start) / kRounds);
        }
        return best;
    }();
    return seconds;
}

struct Scene {
    tv::World world;
    Scene() {
        tv::World::SetCurrent(&world);
        tv::Time::Reset();
        world.BeginBatch();
        tv::GameObject* root = world.Create("Root");
        root->ReserveChildren(kBehaviours);
        for (int i = 0; i < kBehaviours; ++i)
            world.Create("Spinner", root)->AddComponent<Spinner>();
        world.EndBatch();
        tv::FrameSteps::Run(world, 1.0f / 60.0f);  // Start hooks out of the way
    }
    ~Scene() { tv::World::SetCurrent(nullptr); }
};

void Report(benchmark::State& state, Clock::duration total) {
    const double perPass = Seconds(total) / double(state.iterations());
    state.counters["x_baseline"] = perPass / BaselineSeconds();
    state.counters["ns_per_behaviour"] = perPass * 1e9 / kBehaviours;
}

void BM_PlainVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < kBehaviours; ++i) items.push_back(std::make_unique<PlainSpinner>());
    for (auto _ : state) {
        for (auto& it : items) it->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainVirtualCalls)->Unit(benchmark::kMicrosecond);

void BM_UpdatePass(benchmark::State& state) {
    Scene scene;
    auto start = Clock::now();
    for (auto _ : state) {
        scene.world.RunUpdates();
        benchmark::ClobberMemory();
    }
    Report(state, Clock::now() - start);
}
BENCHMARK(BM_UpdatePass)->Unit(benchmark::kMicrosecond);

// The whole object side of a frame: time, starts, updates, sequences, end of frame, flush.
void BM_FrameSteps(benchmark::State& state) {
    Scene scene;
    auto start = Clock::now();
    for (auto _ : state) {
        tv::FrameSteps::Run(scene.world, 1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    Report(state, Clock::now() - start);
}
BENCHMARK(BM_FrameSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
