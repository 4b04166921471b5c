// The menu's cost.
//   BM_StartToFirstTap   from process start to the first menu frame that takes a tap: the real
//                        program, headless, runs a script whose first action taps Level1 and
//                        whose second writes a file; the time is until that file exists. Arg 0:
//                        the shipped content; arg 1: 1,000 synthetic levels, 200 of them in
//                        progress with a 540 x 540 thumbnail on disk; arg 2: 10,000 levels,
//                        2,000 in progress. Frames count as 1 s
//                        each, so the splash screen's 1 s wait is one frame and not counted;
//                        its few frames and the load of the main screen are.
//   BM_ScrollFrame       one frame of the all-levels page with 1,000 buttons (arg 0) or 10,000
//                        (arg 1) while it is flung up and down: input, hooks, the scroll,
//                        layout and the interface drawn into a counting sink (the CPU work a
//                        phone does before its GPU).
//   BM_IdleMenuFrame     the same frame with the page at rest, for comparison.
// The synthetic content (bench/SyntheticLibrary.h) is made once, under /tmp.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/CountingSink.h"
#include "bench/HandDrivenHooks.h"
#include "bench/ProgramRun.h"
#include "bench/SyntheticLibrary.h"
#include "engine/Engine.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Screens.h"
#include "engine/input/Input.h"
#include "engine/render/DrawBatcher.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRenderer.h"
#include "layout/screens/GameScreen.h"
#include "library/MainMenuTabsManager.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "shell/GameManager.h"

extern char** environ;

namespace {

using namespace tv;
namespace fs = std::filesystem;

constexpr float kDt = 1.0f / 60;
constexpr float kFling = 6000;  // canvas units a second: a brisk swipe

using bench::Content;
using bench::CountingSink;
using bench::Synthetic;

// --- from process start to the first tap

double SecondsToFirstTap(const std::string& assets, const std::string& data) {
    const std::string work = data + "-run";
    fs::remove_all(work);
    fs::copy(data, work, fs::copy_options::recursive);
    const std::string marker = work + "/tapped.json";
    const std::string script = work + "/tap.txt";
    // Three frames of a second see the splash through its wait and the main screen loaded.
    std::ofstream(script) << "wait 3\nexpect screen Game\nclick Level1\ndump-prefs " << marker
                          << "\nwait 600\n";
    const std::string program = std::string(TILVANE_ASSET_DIR) + "/../tilvane";
    std::vector<std::string> args{program,      "--headless", "--fixed-dt", "1",
                                  "--data-dir", work,         "--script",   script};
    if (!assets.empty()) args.insert(args.end(), {"--assets", assets});
    return bench::SecondsUntilFile(std::move(args), marker, "bench_menu");
}

void BM_StartToFirstTap(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool synthetic = state.range(0) != 0;
    std::string assets, data;
    if (synthetic) {
        const Content& c = state.range(0) == 2 ? bench::Huge() : Synthetic();
        assets = c.assets;
        data = c.data;
    } else {
        static const std::string empty = [] {
            char dir[] = "/tmp/tilvane-bench-shipped-XXXXXX";
            if (!mkdtemp(dir)) std::abort();
            PreferenceStore store;
            if (!store.Open(std::string(dir) + "/" + std::string(PreferenceStore::kFileName)))
                std::abort();
            store.SetInt("FTGP", 5);
            store.CommitNow();
            return std::string(dir);
        }();
        data = empty;
    }
    for (auto _ : state) state.SetIterationTime(SecondsToFirstTap(assets, data));
    state.SetLabel(!synthetic            ? "shipped (62 levels)"
                   : state.range(0) == 2 ? "10000 levels, 2000 thumbnails"
                                         : "1000 levels, 200 thumbnails");
}
BENCHMARK(BM_StartToFirstTap)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// --- frames of the menu

class MenuBench {
public:
    explicit MenuBench(const Content& c) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::SetStderr(false);
        dataDir_ = c.data + "-frames";
        fs::remove_all(dataDir_);
        fs::copy(c.data, dataDir_, fs::copy_options::recursive);
        Engine::Config config;
        config.headless = true;
        config.fixedDt = kDt;
        config.dataDir = dataDir_;
        config.assetRoot = c.assets;
        auto made = Engine::Create(config);
        if (!made) std::abort();
        engine_ = std::move(*made);
        GameScreen::Register();
        Screens::LoadNow(engine_->GetWorld(), GameScreen::kName);
        hooks_ = bench::HandDrivenHooks(*engine_, [this] { Draw(); });
        Frames(3);
        page_ = MainMenuTabsManager::Page(0)->GetComponent<ScrollRect>();
    }
    void Frame() { FrameSteps::Run(engine_->GetWorld(), kDt, hooks_); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // A fling one way, and at the end of the list the other way. The content moving up
    // (positive velocity) shows what lies further down the list.
    void Fling() {
        const float y = page_->verticalNormalizedPosition();  // 1: the top of the list
        if (y <= 0.01f) towardTop_ = true;
        if (y >= 0.99f) towardTop_ = false;
        page_->velocity = {0, towardTop_ ? -kFling : kFling};
        ++flings_;
        topSeen_ = std::max(topSeen_, y);
        bottomSeen_ = std::min(bottomSeen_, y);
    }
    // The share of the list the flings went over, 0 to 1.
    float Covered() const { return topSeen_ - bottomSeen_; }
    // Once through the whole list, so every picture's gray copy is made: the frames of this
    // first pass are timed on their own (their worst and their mean, milliseconds).
    void WarmUp() {
        page_->SetVerticalNormalizedPosition(1);
        double total = 0;
        int frames = 0;
        for (; frames < 4000 && page_->verticalNormalizedPosition() > 0.01f; ++frames) {
            page_->velocity = {0, kFling};
            const auto start = std::chrono::steady_clock::now();
            Frame();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            total += ms;
            firstPassWorstMs = std::max(firstPassWorstMs, ms);
        }
        firstPassMeanMs = frames ? total / frames : 0;
    }
    double firstPassWorstMs = 0, firstPassMeanMs = 0;
    int uiCalls = 0;

private:
    void Draw() {
        CountingSink ui;
        if (UiRenderer* r = UiRenderer::Instance()) r->DrawAll(batcher_);
        batcher_.Flush(ui);
        uiCalls = ui.calls;
    }

    std::string dataDir_;
    std::unique_ptr<Engine> engine_;
    FrameHooks hooks_;
    DrawBatcher batcher_;
    ScrollRect* page_ = nullptr;
    bool towardTop_ = false;
    int flings_ = 0;
    float topSeen_ = 0, bottomSeen_ = 1;
};

// One engine at a time: the bench of the other library ends before this one starts. The last
// one is left to the process's end: destroyed by an exit handler, it would outlive statics of
// the engine made after the handler was registered.
MenuBench& TheBench(bool huge) {
    static MenuBench* bench = nullptr;
    static bool madeHuge = false;
    if (!bench || madeHuge != huge) {
        delete bench;
        bench = new MenuBench(huge ? bench::Huge() : Synthetic());
        madeHuge = huge;
        bench->WarmUp();
    }
    return *bench;
}

void BM_ScrollFrame(benchmark::State& state) {
    MenuBench& b = TheBench(state.range(0) != 0);
    for (auto _ : state) {
        b.Fling();
        b.Frame();
    }
    state.counters["ui_draw_calls"] = b.uiCalls;
    state.counters["list_covered"] = b.Covered();
    state.counters["first_pass_worst_ms"] = b.firstPassWorstMs;
    state.counters["first_pass_mean_ms"] = b.firstPassMeanMs;
}
BENCHMARK(BM_ScrollFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_IdleMenuFrame(benchmark::State& state) {
    MenuBench& b = TheBench(state.range(0) != 0);
    b.Frames(120);  // the last fling glides out
    for (auto _ : state) b.Frame();
    state.counters["ui_draw_calls"] = b.uiCalls;
}
BENCHMARK(BM_IdleMenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
