// The level library's reload and memory, in one process, headless, drawn by the software
// renderer at 540 x 960:
//   Reload        a reload of the main screen: the frame in which every object of "Game" is
//                 destroyed and built again, and the new screen's first frame (start-up, the
//                 menu's lists, My Work, the thumbnails decoded). Arg 0: the shipped content;
//                 arg 1: 1,000 synthetic levels, 200 in progress with thumbnails
//                 (bench/SyntheticLibrary.h); arg 2: 10,000 levels, 2,000 in progress.
//                 plain_frame_ms is an ordinary menu frame.
//   CatalogueMenu from a reload of the main screen to an interactive menu holding the buttons of
//                 a downloaded catalogue of 1,000 levels whose pictures are all present
//                 (offline, so the local copy is read): the screen built, the catalogue parsed
//                 after its fixed 0.1 s wait, 1,000 buttons made with their new-levels copies,
//                 and their first frames, in which they register their eight categories.
//                 wait_ms is the part of it spent in that wait.
//   MenuMemory    resident memory of the whole process with the synthetic library open, after
//                 the all-levels page was scrolled from top to bottom (every tile drawn) and My
//                 Work's 200 in-progress entries shown: rss_mb now, peak_mb the high-water mark.
//                 Arg 1: 1,000 levels; arg 2: 10,000 (the peak is the process's: run one
//                 argument alone, --benchmark_filter=MenuMemory/2, for its own figure).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/MenuScroll.h"
#include "bench/ProcessMemory.h"
#include "bench/SyntheticLibrary.h"
#include "common/MainScreen.h"
#include "engine/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Screens.h"
#include "engine/ui/ScrollRect.h"
#include "layout/screens/GameScreen.h"
#include "library/MainMenuTabsManager.h"
#include "online/FirebaseLevels.h"
#include "platform/Log.h"
#include "shell/GameManager.h"

namespace {

using namespace tv;
namespace fs = std::filesystem;

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

// A fresh copy of a data directory, so runs do not see each other's writes.
std::string FreshData(const std::string& from, const std::string& name) {
    const std::string to = "/tmp/tilvane-bench-library-" + name;
    fs::remove_all(to);
    if (from.empty())
        fs::create_directories(to);
    else
        fs::copy(from, to, fs::copy_options::recursive);
    return to;
}

// kind 0: the shipped content; 1: Synthetic(); 2: Huge().
const bench::Content* Library(int64_t kind) {
    return kind == 2 ? &bench::Huge() : kind == 1 ? &bench::Synthetic() : nullptr;
}

std::string LibraryLabel(int64_t kind) {
    return kind == 2   ? "10000 levels, 2000 thumbnails"
           : kind == 1 ? "1000 levels, 200 thumbnails"
                       : "shipped";
}

std::unique_ptr<Engine> StartGame(int64_t kind) {
    const bench::Content* library = Library(kind);
    const bool synthetic = library != nullptr;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetStderr(false);
    Engine::Config config;
    config.headless = true;
    config.assetRoot = synthetic ? library->assets : std::string(TILVANE_ASSET_DIR);
    config.dataDir = FreshData(synthetic ? library->data : std::string(),
                               synthetic ? "synthetic" + std::to_string(kind) : "shipped");
    auto made = Engine::Create(config);
    if (!made) std::abort();
    std::unique_ptr<Engine> engine = std::move(*made);
    engine->Store().SetInt("FTGP", 5);
    GameScreen::Register();
    Screens::LoadNow(engine->GetWorld(), GameScreen::kName);
    for (int i = 0; i < 10; ++i) engine->RunFrame();
    return engine;
}

void BM_Reload(benchmark::State& state) {
    std::unique_ptr<Engine> engine = StartGame(state.range(0));
    for (auto _ : state) {
        // A handle, not the pointer: the new controller may well take the old one's slot.
        const ObjRef before(GameManager::Instance->gameObject());
        MainScreen::Reload();
        engine->RunFrame();  // ends with the load of the new screen
        engine->RunFrame();  // its first frame
        if (before.Get() || !GameManager::Instance)
            state.SkipWithError("the screen was not reloaded");
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) engine->RunFrame();
    state.counters["plain_frame_ms"] = Ms(start) / 20;
    state.SetLabel(LibraryLabel(state.range(0)));
}
BENCHMARK(BM_Reload)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

constexpr int kCatalogueLevels = 1000;

// A data directory with a catalogue copy of kCatalogueLevels levels and every picture.
std::string CatalogueData() {
    const std::string data = FreshData("", "catalogue");
    std::ofstream list(data + "/LevelsData.json");
    list << "{\"levelsData\":[";
    for (int n = 1; n <= kCatalogueLevels; ++n) {
        const std::string name = "Server" + std::to_string(n);
        list << (n > 1 ? "," : "") << "{\"Level\":\"" << name << "\",\"Category\":\"Theme" << n % 8
             << "\"}";
        bench::WritePng(data + "/" + name + ".png", bench::LevelPicture(n));
    }
    list << "]}";
    return data;
}

size_t ServerButtons() {
    GameManager* gm = GameManager::Instance;
    GameObject* list = gm ? gm->LevelButtonContainer.Get() : nullptr;
    size_t n = 0;
    if (list)
        for (GameObject* b : list->Children()) n += b->Name().starts_with("Server");
    return n;
}

void BM_CatalogueMenu(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetStderr(false);
    Engine::Config config;
    config.headless = true;
    config.offline = true;
    config.assetRoot = TILVANE_ASSET_DIR;
    config.dataDir = CatalogueData();
    auto made = Engine::Create(config);
    if (!made) std::abort();
    std::unique_ptr<Engine> engine = std::move(*made);
    engine->Store().SetInt("FTGP", 5);
    GameScreen::Register();
    Screens::LoadNow(engine->GetWorld(), GameScreen::kName);
    double waited = 0;
    for (auto _ : state) {
        MainScreen::Reload();
        const auto start = std::chrono::steady_clock::now();
        engine->RunFrame();
        while (ServerButtons() < size_t(kCatalogueLevels) && Ms(start) < 10000) engine->RunFrame();
        engine->RunFrame();  // the buttons' first frame: their categories
        if (ServerButtons() != size_t(kCatalogueLevels)) state.SkipWithError("buttons missing");
        waited += 1000 * FirebaseLevels::kReadDelay;
    }
    state.counters["wait_ms"] = waited / double(state.iterations());
    state.SetLabel("1000 downloaded levels, every picture present");
}
BENCHMARK(BM_CatalogueMenu)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MenuMemory(benchmark::State& state) {
    std::unique_ptr<Engine> engine = StartGame(state.range(0));
    for (auto _ : state) bench::ScrollWholeMenu(*engine, state.range(0) == 2 ? 0.0002f : 0.002f);
    state.counters["rss_mb"] = bench::StatusMb("VmRSS");
    state.counters["peak_mb"] = bench::StatusMb("VmHWM");
    state.SetLabel(LibraryLabel(state.range(0)));
}
BENCHMARK(BM_MenuMemory)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
