// The pixel editor on the real "Game" screen at a phone's 1080 x 1920, software renderer:
//   OpenGrid64      btnDraw64 alone: the 4,096 cells are made when the grid first opens
//   OpenGrid64Frame the same and the frame that first draws the grid
//   Fill64          a fill from an empty cell that reaches all 4,096 cells: the collect and the
//                   paint its frame's end runs, without the drawing
//   PlainFrame64    a frame of the open 64 grid with nothing happening, against which:
//   Fill64Frame     the whole frame of that fill, and
//   Drag64Frame     a drag with painting armed, the pointer entering a new cell every frame
//   Drag64Step      the editor's step of such a frame alone
//   Drag64FrameCpu  the drag frame with the engine's steps (input, UI events, hooks, layout,
//                   batching) drawn into a counting sink instead of the rasteriser: the CPU a
//                   phone spends on the frame before its GPU takes over; with the worst frame
//                   of the whole drag (the pointer goes across the grid row after row)
//   SaveToMenu      from the editor's save button to the rebuilt main screen's first frame: the
//                   capture's frames and the reload (headless frames do not wait for the
//                   capture's timers, so the fixed waits cost only their frames, which draw
//                   nothing and are counted apart: wait_ms, and work_ms for the rest)
//   SaveToMenuCpu   the same with every frame drawn into the counting sinks
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "bench/CountingSink.h"
#include "bench/HeadlessEngine.h"
#include "creation/DrawManager.h"
#include "creation/DrawPixel.h"
#include "engine/assets/Assets.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Screens.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/world/Camera.h"
#include "engine/world/DynamicPicture.h"
#include "engine/world/Renderer.h"
#include "engine/world/ScreenCapture.h"
#include "engine/world/WorldRenderer.h"
#include "engine/world/WorldView.h"
#include "layout/screens/GameScreen.h"
#include "platform/MainThreadQueue.h"
#include "platform/SerialWorker.h"
#include "shell/GameManager.h"

namespace {

using namespace tv;

constexpr int kSettleFrames = 90;  // the splash-less start and the menu's first frames

class Bench {
public:
    Bench() : engine_(Config()) {
        engine_->Store().SetInt("FTGP", 5);
        GameScreen::Register();
        // The engine's headless frame (Engine::BeforeStarts, Draw, Present) with the sinks in
        // place of the device.
        cpuHooks_.beforeStarts = [] {
            Input::BeginFrame();
            EventSystem::Process();
            (void)SerialWorker::WaitUntilAllIdle(std::chrono::seconds(5));
            MainThreadQueue::Main().RunPending();
        };
        cpuHooks_.layout = [] { Canvas::ForceUpdateCanvases(); };
        cpuHooks_.draw = [this] { DrawCounted(); };
        cpuHooks_.present = [this] {
            UiRenderer::DrawOverlays(batcher_);
            batcher_.Flush(uiSink);
        };
        cpuHooks_.endOfFrame = [this] { engine_->Store().EndFrame(); };
        Fresh();
    }
    void Frame() { engine_->RunFrame(); }
    // The engine's frame steps with the world and the interface batched into counting sinks
    // instead of the software rasteriser. A screen read-back in such a frame reads the picture
    // last rasterised, of the same size, so reading, encoding and writing it cost the same.
    void CpuFrame() {
        FrameSteps::Run(engine_->GetWorld(), engine_->NominalFrameTime(), cpuHooks_);
    }
    // Whether the last frame drew: as the engine, only when the picture may have changed or
    // something reads the screen back. Frames that do not only run their timers.
    bool DrewLastFrame() const { return usedCpuFrame_ ? cpuDrew_ : engine_->DrewLastFrame(); }
    void UseCpuFrames(bool on) { usedCpuFrame_ = on; }
    void AnyFrame() { usedCpuFrame_ ? CpuFrame() : Frame(); }
    bench::CountingSink worldSink, uiSink;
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
    // What Engine::Draw submits, in its order, with the sinks in place of the device.
    void DrawCounted() {
        World& world = engine_->GetWorld();
        // All three run, as in the engine: each refreshes what it compares against.
        const bool marked = world.DrawVersion() != drawnVersion_;
        const bool watched = world.Watched().Changed();
        const bool renderers = Renderer::StampsChanged();
        cpuDrew_ = marked || watched || renderers || ScreenCapture::PendingRequests() > 0 ||
                   world.GetScheduler().WaitsForEndOfFrame();
        if (!cpuDrew_) return;
        RenderDevice& device = engine_->Device();
        DynamicPicture::UploadAll(device);
        worldSink.Reset();
        uiSink.Reset();
        if (Camera* cam = Camera::Main()) {
            WorldView view = WorldRenderer::ViewOf(*cam, device.OutputSize(), Assets::Text());
            view.white = device.WhiteTexture();
            WorldRenderer::Submit(view, batcher_);
            batcher_.Flush(worldSink);
        }
        UiRenderer::Draw(batcher_);
        batcher_.Flush(uiSink);
        drawnVersion_ = world.DrawVersion();
        ScreenCapture::ServeRequests();
    }

    static Engine::Config Config() {
        Engine::Config config;
        config.width = 1080;
        config.height = 1920;
        return config;
    }
    bench::HeadlessEngine engine_;
    FrameHooks cpuHooks_;
    DrawBatcher batcher_;
    std::uint64_t drawnVersion_ = 0;
    bool cpuDrew_ = false, usedCpuFrame_ = false;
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

// The pointer's path over rows 10 to 49 of the 64 grid (clear of the bars): along a row, up
// to the next at its end, back along that one, and down again from the last row, so every
// move enters the next cell and never jumps.
class Snake {
public:
    void Step() {
        x_ += dx_;
        if (x_ >= 0 && x_ < 64) return;
        x_ -= dx_;
        dx_ = -dx_;
        if (y_ + dy_ < kFirstRow || y_ + dy_ > kLastRow) dy_ = -dy_;
        y_ += dy_;
    }
    Vec2 Point() const { return Bench::CellPoint(x_, y_); }

private:
    static constexpr int kFirstRow = 10, kLastRow = 49;
    int x_ = 0, y_ = kFirstRow, dx_ = 1, dy_ = 1;
};

// Paints across the 64 grid with painting armed, the pointer entering a new cell every
// iteration, and `step` run after each move.
template <typename Step>
void DragAcross64(benchmark::State& state, Step step) {
    Bench& b = TheBench();
    b.Fresh();
    b.Open64();
    DrawManager& dm = b.Editor();
    dm.btnDraw();
    Snake path;
    Input::PointerDown(path.Point());
    b.Frames(15);  // held still past the long press: painting is armed
    for (auto _ : state) {
        path.Step();
        Input::PointerMove(path.Point());
        step(b, dm);
    }
    state.counters["armed"] = dm.canPaint ? 1 : 0;
    Input::PointerUp(path.Point());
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

// Every frame of the drag is timed on its own too: a drag is smooth only if each frame is.
void BM_Drag64FrameCpu(benchmark::State& state) {
    std::vector<double> ms;
    ms.reserve(1 << 16);
    Bench* bench = nullptr;
    DragAcross64(state, [&](Bench& b, DrawManager&) {
        bench = &b;
        const auto t0 = std::chrono::steady_clock::now();
        b.CpuFrame();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    });
    if (ms.empty() || !bench) return;
    std::sort(ms.begin(), ms.end());
    state.counters["worst_frame_ms"] = ms.back();
    state.counters["p99_frame_ms"] = ms[ms.size() * 99 / 100];
    state.counters["median_frame_ms"] = ms[ms.size() / 2];
    state.counters["frames"] = double(ms.size());
    state.counters["world_draw_calls"] = bench->worldSink.calls;
    state.counters["ui_draw_calls"] = bench->uiSink.calls;
    state.counters["world_quads"] = double(bench->worldSink.vertices / 4);
}
BENCHMARK(BM_Drag64FrameCpu)->Unit(benchmark::kMillisecond);

double MsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// From the save button to the rebuilt main screen's first frame, every frame timed. Frames that
// draw nothing only run the capture's timers (its fixed waits); what is left is the work: the
// button, the frames that hide the controls, read the capture back and show it (the encode and
// the write run on the capture's worker, which a headless frame waits for before its hooks),
// the frame that rebuilds the screen and the new screen's first frame.
void SaveToMenu(benchmark::State& state, bool cpuFrames) {
    Bench& b = TheBench();
    int frames = 0, waitFrames = 0;
    double total = 0, button = 0, worker = 0, waits = 0, reload = 0, first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.Fresh();
        b.Open64();
        b.Editor().Grid(64)->GetChild(100)->GetComponent<DrawPixel>()->Paint({1, 0, 0, 1});
        b.Frame();  // the painted cell on the screen, which the capture reads back
        b.UseCpuFrames(cpuFrames);
        const auto t0 = std::chrono::steady_clock::now();
        state.ResumeTiming();
        GameManager::Instance->ShowLastSavedImage();
        button += MsSince(t0);
        frames = waitFrames = 0;
        std::vector<std::pair<double, bool>> timed;  // each frame: milliseconds, drawn
        // The rebuilt screen's editor has no grid open (objects may reuse freed memory, so the
        // instance's address says nothing).
        while (DrawManager::Instance->currentGrid && frames < 600) {
            // What a headless frame waits for first, timed apart: the capture's encode, write
            // and read-back on its worker.
            const auto w0 = std::chrono::steady_clock::now();
            (void)SerialWorker::WaitUntilAllIdle(std::chrono::seconds(5));
            worker += MsSince(w0);
            const auto f0 = std::chrono::steady_clock::now();
            b.AnyFrame();
            timed.emplace_back(MsSince(f0), b.DrewLastFrame());
            ++frames;
        }
        // The last frame of the editor rebuilds the screen at its end, whatever it drew.
        if (!timed.empty()) {
            reload += timed.back().first;
            timed.pop_back();
        }
        for (const auto& [ms, drew] : timed)
            if (!drew) {
                ++waitFrames;
                waits += ms;
            }
        const auto f0 = std::chrono::steady_clock::now();
        b.AnyFrame();  // the new screen's first frame
        first += MsSince(f0);
        ++frames;
        state.PauseTiming();
        total += MsSince(t0);
        b.UseCpuFrames(false);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["frames"] = frames;
    state.counters["wait_frames"] = waitFrames;
    state.counters["wait_ms"] = waits / n;
    state.counters["work_ms"] = (total - waits) / n;
    state.counters["button_ms"] = button / n;
    state.counters["encode_write_ms"] = worker / n;
    state.counters["reload_frame_ms"] = reload / n;
    state.counters["first_frame_ms"] = first / n;
}

// Frames drawn by the software rasteriser at 1080 x 1920.
void BM_SaveToMenu(benchmark::State& state) {
    SaveToMenu(state, false);
}
BENCHMARK(BM_SaveToMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

// Frames batched into the counting sinks: the CPU a phone spends before its GPU.
void BM_SaveToMenuCpu(benchmark::State& state) {
    SaveToMenu(state, true);
}
BENCHMARK(BM_SaveToMenuCpu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
