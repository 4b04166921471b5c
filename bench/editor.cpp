// The pixel editor on the real "Game" screen at a phone's 1080 x 1920, software renderer:
//   OpenGrid64      btnDraw64 alone: the 4,096 cells are made when the grid first opens
//   OpenGrid64Frame the same and the frame that first draws the grid
//   Fill64          a fill from an empty cell that reaches all 4,096 cells: the collect and the
//                   paint its frame's end runs, without the drawing
//   PlainFrame64    a frame of the open 64 grid with nothing happening, against which:
//   Fill64Frame     the whole frame of that fill, and
//   Drag64Frame     a drag with painting armed, the pointer entering a new cell every frame
//   Drag64Step      the editor's step of such a frame alone
//   SaveToMenu      from the editor's save button to the rebuilt main screen's first frame: the
//                   capture's frames and the reload (headless frames do not wait for the
//                   capture's timers, so the fixed waits cost only their frames)
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/HeadlessEngine.h"
#include "creation/DrawManager.h"
#include "creation/DrawPixel.h"
#include "engine/core/Screens.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "layout/screens/GameScreen.h"
#include "shell/GameManager.h"

namespace {

using namespace tv;

constexpr int kSettleFrames = 90;  // the splash-less start and the menu's first frames

class Bench {
public:
    Bench() : engine_(Config()) {
        engine_->Store().SetInt("FTGP", 5);
        GameScreen::Register();
        Fresh();
    }
    void Frame() { engine_->RunFrame(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // A new main screen with the menu up.
    void Fresh() {
        Screens::LoadNow(engine_->GetWorld(), GameScreen::kName);
        Frames(kSettleFrames);
    }
    void Open64() {
        GameManager::Instance->btnDraw64();
        Frame();
    }
    DrawManager& Editor() { return *DrawManager::Instance; }
    // The centre of cell (x, y) of the 64 grid in Input's bottom-left pixels.
    static Vec2 CellPoint(int x, int y) {
        const float perCell = 1920.0f / 150.0f;
        return {540 + (float(x) - 31.5f) * perCell, 960 + (float(y) - 31.5f) * perCell};
    }

private:
    static Engine::Config Config() {
        Engine::Config config;
        config.width = 1080;
        config.height = 1920;
        return config;
    }
    bench::HeadlessEngine engine_;
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

void BM_OpenGrid64(benchmark::State& state) {
    Bench& b = TheBench();
    for (auto _ : state) {
        state.PauseTiming();
        b.Fresh();
        state.ResumeTiming();
        GameManager::Instance->btnDraw64();
    }
}
BENCHMARK(BM_OpenGrid64)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OpenGrid64Frame(benchmark::State& state) {
    Bench& b = TheBench();
    for (auto _ : state) {
        state.PauseTiming();
        b.Fresh();
        state.ResumeTiming();
        b.Open64();
    }
}
BENCHMARK(BM_OpenGrid64Frame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Fill64(benchmark::State& state) {
    Bench& b = TheBench();
    b.Fresh();
    b.Open64();
    DrawManager& dm = b.Editor();
    dm.btnFill();
    GameObject* grid = dm.currentGrid.Get();
    for (auto _ : state) {
        state.PauseTiming();
        dm.btnClearAll();
        b.Frame();
        state.ResumeTiming();
        grid->GetChild(0)->GetComponent<DrawPixel>()->FillColor();
        dm.PaintCollected();  // what the fill's end of frame does
    }
}
BENCHMARK(BM_Fill64)->Unit(benchmark::kMillisecond);

void BM_PlainFrame64(benchmark::State& state) {
    Bench& b = TheBench();
    b.Fresh();
    b.Open64();
    for (auto _ : state) b.Frame();
}
BENCHMARK(BM_PlainFrame64)->Unit(benchmark::kMillisecond);

void BM_Fill64Frame(benchmark::State& state) {
    Bench& b = TheBench();
    b.Fresh();
    b.Open64();
    DrawManager& dm = b.Editor();
    dm.btnFill();
    GameObject* grid = dm.currentGrid.Get();
    for (auto _ : state) {
        state.PauseTiming();
        dm.btnClearAll();
        b.Frame();
        state.ResumeTiming();
        grid->GetChild(0)->GetComponent<DrawPixel>()->FillColor();
        b.Frame();
    }
    state.counters["painted"] = double(grid->ChildCount());
}
BENCHMARK(BM_Fill64Frame)->Unit(benchmark::kMillisecond);

// Paints across the 64 grid with painting armed, the pointer entering a new cell every
// iteration, and `step` run after each move.
template <typename Step>
void DragAcross64(benchmark::State& state, Step step) {
    Bench& b = TheBench();
    b.Fresh();
    b.Open64();
    DrawManager& dm = b.Editor();
    dm.btnDraw();
    Input::PointerDown(Bench::CellPoint(0, 10));
    b.Frames(15);  // held still past the long press: painting is armed
    int x = 0, y = 10;
    for (auto _ : state) {
        x = (x + 1) % 64;
        if (x == 0) y = 10 + (y - 9) % 40;
        Input::PointerMove(Bench::CellPoint(x, y));
        step(b, dm);
    }
    state.counters["armed"] = dm.canPaint ? 1 : 0;
    Input::PointerUp(Bench::CellPoint(x, y));
    b.Frame();
}

void BM_Drag64Frame(benchmark::State& state) {
    DragAcross64(state, [](Bench& b, DrawManager&) { b.Frame(); });
}
BENCHMARK(BM_Drag64Frame)->Unit(benchmark::kMillisecond);

// The editor's own share of a drag frame: its step with the pointer entering a new cell (the
// paint, the burst copy and, the first time, the cell's sound player), without the drawing.
void BM_Drag64Step(benchmark::State& state) {
    DragAcross64(state, [](Bench&, DrawManager& dm) { dm.Update(); });
}
BENCHMARK(BM_Drag64Step)->Unit(benchmark::kMillisecond);

void BM_SaveToMenu(benchmark::State& state) {
    Bench& b = TheBench();
    int frames = 0;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.Fresh();
        b.Open64();
        b.Editor().Grid(64)->GetChild(100)->GetComponent<DrawPixel>()->Paint({1, 0, 0, 1});
        const auto t0 = std::chrono::steady_clock::now();
        state.ResumeTiming();
        GameManager::Instance->ShowLastSavedImage();
        frames = 0;
        // The rebuilt screen's editor has no grid open (objects may reuse freed memory, so the
        // instance's address says nothing).
        while (DrawManager::Instance->currentGrid && frames < 600) {
            b.Frame();
            ++frames;
        }
        b.Frame();  // the new screen's first frame
        state.PauseTiming();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                     .count();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["frames"] = frames;
    // Most of these frames only wait out the capture's fixed 0.29 s (about 18 at 60 a second).
    state.counters["mean_frame_ms"] = total / n / (frames + 1);
}
BENCHMARK(BM_SaveToMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
