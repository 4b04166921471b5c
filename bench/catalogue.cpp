// A downloaded catalogue at scale (bench/SyntheticCatalogue.h), read offline from its local copy
// with every picture present, a fifth of the levels in progress with thumbnails. Arg: the
// catalogue's levels (0: none, the shipped menu alone; 10,000 is the most a catalogue lists). A
// build that lists fewer makes the buttons it lists (LevelsList::kMaxEntries; the label says how
// many).
//   StartToFirstTap  the real program, headless, offline: from process start until its script
//                    has seen the catalogue's last button and tapped Level1 (frames count as 1 s
//                    each, so the splash's wait and the read's 0.1 s wait are a frame each).
//   Reload           a reload of the main screen: the frame that rebuilds "Game", the frames
//                    until every downloaded button is made again (the read's fixed 0.1 s wait
//                    is one frame of 0.1 s, not waited for), and their first frame, in which
//                    they register with their categories.
//   Memory           resident memory of the whole process after the all-levels page was
//                    scrolled from top to bottom (every tile drawn) and My Work shown: rss_mb
//                    now, peak_mb the high-water mark (run one argument alone for its peak).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/MenuScroll.h"
#include "bench/ProcessMemory.h"
#include "bench/ProgramRun.h"
#include "bench/SyntheticCatalogue.h"
#include "common/MainScreen.h"
#include "engine/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Screens.h"
#include "engine/ui/ScrollRect.h"
#include "layout/screens/GameScreen.h"
#include "library/MainMenuTabsManager.h"
#include "online/LevelsList.h"
#include "platform/Log.h"
#include "shell/GameManager.h"

extern char** environ;

namespace {

using namespace tv;
namespace fs = std::filesystem;

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

// The buttons this build makes of a catalogue of `levels`.
size_t Expected(int64_t levels) {
    return std::min(size_t(levels), LevelsList::kMaxEntries);
}

std::string Label(int64_t levels) {
    if (levels == 0) return "shipped menu, no catalogue";
    return std::to_string(levels) + " downloaded levels, " +
           std::to_string(levels / bench::kCatalogueInProgressEvery) +
           " thumbnails; buttons made: " + std::to_string(Expected(levels));
}

// A fresh copy of the catalogue's data directory (or an empty one), so runs do not see each
// other's writes.
std::string FreshData(int64_t levels, const std::string& use) {
    const std::string to = "/tmp/tilvane-bench-catalogue-run-" + use;
    fs::remove_all(to);
    if (levels == 0) {
        fs::create_directories(to);
        PreferenceStore store;
        if (!store.Open(to + "/" + std::string(PreferenceStore::kFileName))) std::abort();
        store.SetInt("FTGP", 5);
        store.CommitNow();
    } else {
        fs::copy(bench::MakeCatalogue(int(levels)), to, fs::copy_options::recursive);
    }
    return to;
}

// --- from process start to the first tap

double SecondsToFirstTap(int64_t levels) {
    const std::string work = FreshData(levels, "tap");
    const std::string marker = work + "/tapped.json";
    const std::string script = work + "/tap.txt";
    std::ofstream(script) << "wait 3\nexpect screen Game\n"
                          << (levels ? "await 60 shown " +
                                           bench::CatalogueName(int(Expected(levels))) + "\n"
                                     : std::string())
                          << "click Level1\ndump-prefs " << marker << "\nwait 600\n";
    const std::string program = std::string(TILVANE_ASSET_DIR) + "/../tilvane";
    std::vector<std::string> args{program,      "--headless", "--fixed-dt", "1",   "--offline",
                                  "--data-dir", work,         "--script",   script};
    return bench::SecondsUntilFile(std::move(args), marker, "bench_catalogue");
}

void BM_StartToFirstTap(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (state.range(0)) bench::MakeCatalogue(int(state.range(0)));  // made before the clock
    for (auto _ : state) state.SetIterationTime(SecondsToFirstTap(state.range(0)));
    state.SetLabel(Label(state.range(0)));
}
BENCHMARK(BM_StartToFirstTap)
    ->Arg(0)
    ->Arg(2000)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// --- in one process

size_t ServerButtons() {
    GameManager* gm = GameManager::Instance;
    GameObject* list = gm ? gm->LevelButtonContainer.Get() : nullptr;
    size_t n = 0;
    if (list)
        for (GameObject* b : list->Children()) n += b->Name().starts_with("Server");
    return n;
}

// The game on the catalogue's data, offline, with the downloaded buttons made.
std::unique_ptr<Engine> StartGame(int64_t levels, float fixedDt) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetStderr(false);
    Engine::Config config;
    config.headless = true;
    config.offline = true;
    config.fixedDt = fixedDt;
    config.assetRoot = TILVANE_ASSET_DIR;
    config.dataDir = FreshData(levels, "game");
    auto made = Engine::Create(config);
    if (!made) std::abort();
    std::unique_ptr<Engine> engine = std::move(*made);
    GameScreen::Register();
    Screens::LoadNow(engine->GetWorld(), GameScreen::kName);
    for (int i = 0; i < 600 && ServerButtons() < Expected(levels); ++i) engine->RunFrame();
    for (int i = 0; i < 10; ++i) engine->RunFrame();
    return engine;
}

void BM_Reload(benchmark::State& state) {
    const int64_t levels = state.range(0);
    std::unique_ptr<Engine> engine = StartGame(levels, 0.1f);
    int frames = 0;
    double loadMs = 0, buttonsMs = 0, startsMs = 0;
    for (auto _ : state) {
        const ObjRef before(GameManager::Instance->gameObject());
        MainScreen::Reload();
        auto phase = std::chrono::steady_clock::now();
        engine->RunFrame();  // ends with the load of the new screen
        ++frames;
        loadMs += Ms(phase);
        phase = std::chrono::steady_clock::now();
        for (int i = 0; i < 100 && ServerButtons() < Expected(levels); ++i, ++frames)
            engine->RunFrame();
        buttonsMs += Ms(phase);
        phase = std::chrono::steady_clock::now();
        engine->RunFrame();  // the new buttons' first frame: their categories
        ++frames;
        startsMs += Ms(phase);
        if (before.Get() || ServerButtons() != Expected(levels))
            state.SkipWithError("the screen or its buttons were not made again");
    }
    const double n = double(state.iterations());
    state.counters["frames"] = double(frames) / n;
    // The parts: the screen destroyed and built, the frames until the buttons are made, and
    // their first frame.
    state.counters["load_ms"] = loadMs / n;
    state.counters["buttons_ms"] = buttonsMs / n;
    state.counters["starts_ms"] = startsMs / n;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) engine->RunFrame();
    state.counters["plain_frame_ms"] = Ms(start) / 20;
    state.SetLabel(Label(levels));
}
BENCHMARK(BM_Reload)->Arg(0)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Memory(benchmark::State& state) {
    const int64_t levels = state.range(0);
    std::unique_ptr<Engine> engine = StartGame(levels, 1.0f / 60);
    // Half a tile's share of the list a step: less than a row.
    const float step = 0.5f / float(std::max<size_t>(Expected(levels) + 62, 1));
    for (auto _ : state) bench::ScrollWholeMenu(*engine, step);
    state.counters["rss_mb"] = bench::StatusMb("VmRSS");
    state.counters["peak_mb"] = bench::StatusMb("VmHWM");
    state.counters["buttons"] = double(ServerButtons());
    state.SetLabel(Label(levels));
}
BENCHMARK(BM_Memory)->Arg(2000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
