// Preference store costs that shape a frame: a burst of writes committed at the end of one frame
// (a power-up filling a whole board), loading a well-used store at launch, reading a filled
// board back, and what a 512 x 512 board of cell keys costs in memory. The memory-only runs are
// the baseline: the difference is what the SQLite file costs.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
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

// All cell keys of a board in one buffer, so reading them back measures the store and not the
// scattered heap blocks of a vector of strings.
class PackedKeys {
public:
    PackedKeys(const std::string& level, int side) {
        for (const auto& key : CellKeys(level, side)) {
            ends_.push_back(bytes_.size() + key.size());
            bytes_ += key;
        }
    }
    size_t Count() const { return ends_.size(); }
    std::string_view operator[](size_t i) const {
        const size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(begin, ends_[i] - begin);
    }

private:
    std::string bytes_;
    std::vector<size_t> ends_;
};

// Resident bytes of the whole process, as the system counts them.
size_t ResidentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Bytes handed out by malloc and not yet freed, including blocks it mapped on their own. Small
// blocks parked in malloc's per-thread cache count as in use, so this is for big totals only.
size_t HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A filled 512 x 512 board in a memory-only store: every cell key written once, as the game does
// while the board is coloured, and still queued, as at the end of the frame that filled it. Keys
// are formatted into one reused buffer so that only the store's own memory is counted. The
// resident figure means something only in a fresh process, before other runs leave freed but
// still resident heap behind: this runs first and once, so run it without repetitions.
void BM_BoardOfCellKeysMemory(benchmark::State& state) {
    constexpr int kSide = 512;
    double residentMb = 0;
    double heapPerKey = 0;
    for (auto _ : state) {
        const size_t residentBefore = ResidentBytes();
        const size_t heapBefore = HeapBytes();
        auto store = std::make_unique<PreferenceStore>();
        char key[64];
        for (int x = 0; x < kSide; ++x) {
            for (int y = 0; y < kSide; ++y) {
                const int n = std::snprintf(key, sizeof key, "Image_big512_%d_%d", x, y);
                store->SetInt(std::string_view(key, static_cast<size_t>(n)), 5);
            }
        }
        const double keys = static_cast<double>(store->Size());
        residentMb = static_cast<double>(ResidentBytes() - residentBefore) / (1024.0 * 1024.0);
        heapPerKey = static_cast<double>(HeapBytes() - heapBefore) / keys;
        benchmark::DoNotOptimize(store->GetInt("Image_big512_1_1"));
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = residentMb;
    state.counters["heap_bytes_per_key"] = heapPerKey;
}
BENCHMARK(BM_BoardOfCellKeysMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Rebuilding a filled board reads every cell key back; 64 x 64 fits in cache, 512 x 512 does not.
void BM_GetIntOfExistingCellKeys(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const PackedKeys keys("Image_big512", side);
    PreferenceStore store;
    for (size_t i = 0; i < keys.Count(); ++i) store.SetInt(keys[i], static_cast<int32_t>(i % 7));
    store.EndFrame();
    int64_t sum = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < keys.Count(); ++i) sum += store.GetInt(keys[i], -1);
        benchmark::DoNotOptimize(sum);
    }
    const auto count = static_cast<double>(keys.Count());
    state.counters["keys"] = count;
    state.counters["ns_per_key"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GetIntOfExistingCellKeys)->Arg(64)->Arg(512)->Arg(1024)->Unit(benchmark::kMicrosecond);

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

// A 512 x 512 board's keys waiting while every commit fails (a full disk): the frames after the
// first failure should cost no more than a frame with nothing to save, not a rewrite of all
// 262,144 rows each. The first, failing attempt happens before the timed frames.
void BM_FrameWhileSavingFails(benchmark::State& state) {
    tv::Log::SetStderr(false);
    BenchDir dir;
    PreferenceStore store;
    if (!store.Open(dir.Store()).ok()) state.SkipWithError("cannot open the store");
    const auto keys = CellKeys("Image_big_1a2b3c4d", 512);
    // The last row of the batch is refused, so each attempt writes all the others first and
    // then rolls back, as a commit that runs out of disk does.
    const std::string refuse = "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = '" +
                               keys.back() + "' BEGIN SELECT RAISE(ABORT, 'full'); END";
    sqlite3* db = nullptr;
    sqlite3_open(dir.Store().c_str(), &db);
    sqlite3_exec(db, refuse.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    for (const auto& key : keys) store.SetInt(key, 1);
    store.EndFrame();
    for (auto _ : state) store.EndFrame();
    state.counters["pending"] = static_cast<double>(store.PendingCount());
    tv::Log::SetStderr(true);
}
BENCHMARK(BM_FrameWhileSavingFails)->Unit(benchmark::kMicrosecond);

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

// A fully filled 1024 x 1024 board: a million cell keys. Its commit (every key new to the file,
// one transaction at the end of the frame that filled it, as F does), the load of a store that
// holds it with its level's keys (the launch after), and what the loaded keys cost in memory
// (index, arena and SQLite's page cache together, as heap handed out and not yet freed).
constexpr int kMillionSide = 1024;

// Every cell key of the board and the level's two keys, as the frame that fills the board
// writes them.
void WriteBoardKeys(PreferenceStore& store, const PackedKeys& keys, int32_t value = 5) {
    for (size_t i = 0; i < keys.Count(); ++i) store.SetInt(keys[i], value);
    store.SetString("Level77_InProgress", "Yes");
    store.SetFloat("Level77_fillPercentage", 100.0f);
}

// The few hundred keys of a played menu, some sorting before a board's keys and some after, so
// the board's rows go into the middle of the file's tree and not only onto its end.
void MenuKeys(PreferenceStore& store) {
    for (int level = 1; level <= 100; ++level) {
        const std::string name = "Level" + std::to_string(level);
        store.SetString(name + "_InProgress", "Yes");
        store.SetString(name + "_Completed", level % 3 == 0 ? "Yes" : "No");
        store.SetFloat(name + "_fillPercentage", float(level));
    }
    for (const char* key : {"Music", "SFX", "Vibration", "Effects"}) store.SetString(key, "ON");
    store.SetString("Username", "Ada");
    store.SetInt("FTGP", 5);
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The frame that fills a side x side board, every cell key new to the file: timed is the
// frame's end (and, with `timeWrites`, the writes too). A big frame is then still being
// written, a slice at the end of each following frame; the counters say how many frame ends
// that took, the CPU of the whole commit, first frame included, until it was in the file, and
// the longest of the later frame ends.
// `restart`: the board's keys are already in the file, filled, and the frame writes 0 to every
// one of them, as restarting the level does.
void CommitBoard(benchmark::State& state, int side, bool menu, bool timeWrites,
                 bool restart = false) {
    const PackedKeys keys("Level77", side);
    double frames = 0, untilCommitted = 0, longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<BenchDir>();
        auto store = std::make_unique<PreferenceStore>();
        if (!store->Open(dir->Store()).ok()) state.SkipWithError("cannot open the store");
        if (menu) MenuKeys(*store);
        if (restart) WriteBoardKeys(*store, keys);
        store->CommitNow();
        const int32_t value = restart ? 0 : 5;
        if (!timeWrites) WriteBoardKeys(*store, keys, value);
        state.ResumeTiming();
        const double start = ThreadCpuMs();
        if (timeWrites) WriteBoardKeys(*store, keys, value);
        store->EndFrame();
        state.PauseTiming();
        int ends = 1;
        for (; store->PendingCount() != 0 && ends < 100000; ++ends) {
            const double before = ThreadCpuMs();
            store->EndFrame();
            longest = std::max(longest, ThreadCpuMs() - before);
        }
        untilCommitted += ThreadCpuMs() - start;
        frames += ends;
        if (store->PendingCount() != 0) state.SkipWithError("the commit never finished");
        store.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.counters["keys"] = static_cast<double>(keys.Count());
    state.counters["frame_ends"] = frames / static_cast<double>(state.iterations());
    state.counters["until_committed_ms"] = untilCommitted / static_cast<double>(state.iterations());
    state.counters["longest_later_end_ms"] = longest;
}

// The writes of a filled 1024 board and the frame's end, in a fresh store.
void BM_CommitMillionNewKeys(benchmark::State& state) {
    CommitBoard(state, kMillionSide, false, true);
}
BENCHMARK(BM_CommitMillionNewKeys)->Unit(benchmark::kMillisecond)->Iterations(3);

// The frame's end alone, in a fresh store (menu:0) or one that holds a played menu (menu:1).
void BM_CommitBoardOfNewKeys(benchmark::State& state) {
    CommitBoard(state, static_cast<int>(state.range(0)), state.range(1) != 0, false);
}
BENCHMARK(BM_CommitBoardOfNewKeys)
    ->ArgsProduct({{64, 512, 1024}, {0, 1}})
    ->ArgNames({"side", "menu"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The frame's end of a level restart: every cell key of a filled board, in a played menu's
// store, written back to 0.
void BM_CommitBoardRestart(benchmark::State& state) {
    CommitBoard(state, static_cast<int>(state.range(0)), true, false, true);
}
BENCHMARK(BM_CommitBoardRestart)
    ->Arg(64)
    ->Arg(512)
    ->Arg(1024)
    ->ArgName("side")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_LoadMillionKeys(benchmark::State& state) {
    BenchDir dir;
    {
        const PackedKeys keys("Level77", kMillionSide);
        PreferenceStore store;
        (void)store.Open(dir.Store());
        WriteBoardKeys(store, keys);
        store.CommitNow();
    }
    size_t keys = 0;
    double heapMb = 0;
    for (auto _ : state) {
        const size_t before = HeapBytes();
        auto store = std::make_unique<PreferenceStore>();
        (void)store->Open(dir.Store());
        keys = store->Size();
        state.PauseTiming();
        heapMb = static_cast<double>(HeapBytes() - before) / (1024.0 * 1024.0);
        store.reset();
        state.ResumeTiming();
    }
    if (keys != size_t{kMillionSide} * kMillionSide + 2)
        state.SkipWithError("store did not load every key");
    state.counters["keys"] = static_cast<double>(keys);
    state.counters["heap_MB"] = heapMb;
}
BENCHMARK(BM_LoadMillionKeys)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    tv::Log::SetStderr(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
