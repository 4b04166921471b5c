// Preference store costs that shape a frame: a burst of writes committed at the end of one frame
// (a power-up filling a whole board), and loading a well-used store at launch. The memory-only
// runs are the baseline: the difference is what the SQLite file costs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace {

using tv::PreferenceStore;

class BenchDir {
public:
    BenchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tilvane-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string Store() const { return path_ + "/prefs.sqlite"; }

private:
    std::string path_;
};

// Cell keys of a board, as the game names them: <level>_<x>_<y>.
std::vector<std::string> CellKeys(const std::string& level, int side) {
    std::vector<std::string> keys;
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            keys.push_back(level + "_" + std::to_string(x) + "_" + std::to_string(y));
    return keys;
}

void WriteFrame(benchmark::State& state, PreferenceStore& store) {
    const auto keys = CellKeys("Server12Level", 100);  // 10,000 keys
    int32_t round = 0;
    for (auto _ : state) {
        ++round;  // a new value every round, so no write is skipped as unchanged
        for (const auto& key : keys) store.SetInt(key, round);
        store.EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

void BM_TenThousandWritesInOneFrame(benchmark::State& state) {
    BenchDir dir;
    PreferenceStore store;
    if (!store.Open(dir.Store()).ok()) state.SkipWithError("cannot open the store");
    WriteFrame(state, store);
}
BENCHMARK(BM_TenThousandWritesInOneFrame)->Unit(benchmark::kMillisecond);

// The first fill of a board: every key is new to the file. Each round starts from an empty
// store so rounds measure the same thing rather than an ever-growing table.
void BM_TenThousandNewKeysInOneFrame(benchmark::State& state) {
    const auto keys = CellKeys("Level7", 100);
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<BenchDir>();
        auto store = std::make_unique<PreferenceStore>();
        if (!store->Open(dir->Store()).ok()) state.SkipWithError("cannot open the store");
        state.ResumeTiming();
        for (const auto& key : keys) store->SetInt(key, 5);
        store->EndFrame();
        state.PauseTiming();
        store.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_TenThousandNewKeysInOneFrame)->Unit(benchmark::kMillisecond);

void BM_TenThousandWritesInOneFrame_MemoryOnly(benchmark::State& state) {
    PreferenceStore store;
    WriteFrame(state, store);
}
BENCHMARK(BM_TenThousandWritesInOneFrame_MemoryOnly)->Unit(benchmark::kMillisecond);

// 50,000 keys: a dozen fully coloured 64 x 64 boards plus their per-level keys.
void MakeStore(const std::string& path) {
    PreferenceStore store;
    (void)store.Open(path);
    int written = 0;
    for (int level = 0; written < 50000; ++level) {
        const std::string name = "Level" + std::to_string(level);
        store.SetString(name + "_InProgress", "Yes");
        store.SetFloat(name + "_fillPercentage", 100.0f);
        written += 2;
        for (const auto& key : CellKeys(name, 64)) {
            if (written == 50000) break;
            store.SetInt(key, 5);
            ++written;
        }
    }
}

void BM_LoadFiftyThousandKeys(benchmark::State& state) {
    BenchDir dir;
    MakeStore(dir.Store());
    size_t keys = 0;
    for (auto _ : state) {
        auto store = std::make_unique<PreferenceStore>();
        (void)store->Open(dir.Store());
        keys = store->Size();
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    if (keys != 50000) state.SkipWithError("store did not load 50,000 keys");
    state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_LoadFiftyThousandKeys)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tv::Log::SetStderr(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
