// The colouring board on the real "Game" screen: building a board, the cells' per-frame step,
// F (every cell filled, its key written and the frame's writes committed), rebuilding a filled
// board with its palette check, whole frames zoomed out and in, the draw calls of the board,
// resident memory, and palettes of 10 and 2,500 entries. Sides 16, 64, 128, 256, 512 and 1024; the
// pictures have 40 colours (as many as fit on 16 x 16). The 1024 x 1024 runs take a minute and
// over a gigabyte on today's board; `--benchmark_filter=/1024` picks them alone.
//
// Frames run the engine's frame steps with its input, UI event, layout and store steps, and
// draw into a counting sink instead of the software rasteriser: what is measured is the CPU
// work a phone does before its GPU takes over.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bench/CountingSink.h"
#include "bench/HandDrivenHooks.h"
#include "bench/HeadlessEngine.h"
#include "bench/PlayScreen.h"
#include "board/BoardView.h"
#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/Pixel.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Screens.h"
#include "engine/input/Input.h"
#include "engine/render/DrawBatcher.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/world/Camera.h"
#include "engine/world/DynamicPicture.h"
#include "engine/world/WorldRenderer.h"
#include "layout/screens/GameScreen.h"
#include "library/LevelFlow.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "shell/GameManager.h"

namespace {

using namespace tv;
using bench::CountingSink;

constexpr float kDt = 1.0f / 60;

double ResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Every pixel its own colour: the worst case of a photo board.
Bitmap Photo(int side) {
    Bitmap b(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) b.SetPixel(x, y, {uint8_t(x * 5), uint8_t(y * 5), 128, 255});
    return b;
}

// The engine (headless), the "Game" screen, and frames driven by hand.
class Bench {
public:
    Bench() : engine_(Config()) {
        GameScreen::Register();
        Screens::LoadNow(engine_->GetWorld(), GameScreen::kName);
        hooks_ = bench::HandDrivenHooks(*engine_, [this] {
            if (drawing_) Draw();
        });
        // The screen's opener would open its launch board after its waits: hold a picture so it
        // leaves the board to us. The menu goes, as it does when the level flow opens a board.
        GameManager::Instance->Flow().Hold({"", Bitmap(1, 1)});
        if (GameObject* menu = GameManager::Instance->MainMenu.Get()) menu->SetActive(false);
        Frames(3);
    }

    void Frame() { FrameSteps::Run(engine_->GetWorld(), kDt, hooks_); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Open(const Bitmap& picture, const std::string& level) {
        GameManager::Instance->Flow().Hold({level, picture});
        GameManager::Instance->imgName = level;
        Game::Instance->Texture = picture;
        Game::Instance->GenPixels();
        PanZoom::Instance->GenDefaultPos();
    }
    // Construction, then the frames in which cells start and the palette check runs; those
    // frames draw nothing, so only the board's own work is counted.
    void OpenAndSettle(const Bitmap& picture, const std::string& level) {
        Open(picture, level);
        drawing_ = false;
        Frames(2);
        drawing_ = true;
    }
    // Empties the board and puts the play screen back, as the level flow does when a level
    // is left, so every benchmark starts from the same screen.
    void Leave() {
        Game::Instance->ClearBoard();
        GameManager& gm = *GameManager::Instance;
        gm._levelCompleted = gm._saveThumbnail = false;
        for (const ObjRef* o : {&gm.LevelCompletePanel, &gm.LevelCompleteParticles})
            if (GameObject* obj = o->Get()) obj->SetActive(false);
        for (const ObjRef* o : {&gm.ZoomBtns, &gm.SettingsButton, &gm.BackButton})
            if (GameObject* obj = o->Get()) obj->SetActive(true);
        if (GameObject* strip = gm.ColorsData.Get()) strip->SetLocalScale({1, 1, 1});
        Frame();
        // A big frame's commit goes on in slices over the frames after it; it is finished here,
        // so that no benchmark's frames carry another's slices.
        Prefs::Store().CommitNow();
    }
    void ZoomIn(float size) {
        Camera* cam = Camera::Main();
        cam->orthographicSize = size;
        PanZoom::Instance->RecomputeTextOpacity();
    }
    void PressF() {
        Input::KeyDown(Key::F);
        Frame();
        Input::KeyUp(Key::F);
    }

    int worldCalls = 0, uiCalls = 0;

private:
    void Draw() {
        Camera* cam = Camera::Main();
        if (!cam) return;
        const IntSize out{cam->PixelWidth(), cam->PixelHeight()};
        CountingSink world, ui;
        DynamicPicture::UploadAll(engine_->Device());  // as the world's draw pass does first
        WorldRenderer::Submit(*cam, out, batcher_, Assets::Text());
        batcher_.Flush(world);
        if (UiRenderer* r = UiRenderer::Instance()) r->DrawAll(batcher_);
        batcher_.Flush(ui);
        worldCalls = world.calls;
        uiCalls = ui.calls;
    }

    static Engine::Config Config() {
        Engine::Config config;
        config.fixedDt = kDt;
        config.debugKeys = true;  // the fill benchmark presses F
        return config;
    }
    bool drawing_ = true;
    bench::HeadlessEngine engine_;
    FrameHooks hooks_;
    DrawBatcher batcher_;
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

// The camera size at which cells are the smallest they get before the board is drawn as one
// picture: the most cells drawn one by one.
float CellsAtTheirSmallest() {
    return 960.0f / (2 * (BoardView::kPictureBelowPixels + 0.01f));
}

int g_level = 0;
std::string NextLevel() {
    return "Level" + std::to_string(1000 + ++g_level);
}

void BM_Build(benchmark::State& state) {
    Bench& b = TheBench();
    const Bitmap picture = bench::BlockPicture(int(state.range(0)));
    for (auto _ : state) {
        const std::string level = NextLevel();
        b.Open(picture, level);
        state.PauseTiming();
        b.Frames(2);
        b.Leave();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Build)->Arg(16)->Arg(64)->Arg(128)->Arg(256)->Arg(512)->Arg(1024)->Unit(
    benchmark::kMillisecond);

// From the picture to a playable board: construction, the cells' first frame, the check.
void BM_BuildToPlayable(benchmark::State& state) {
    Bench& b = TheBench();
    const Bitmap picture = bench::BlockPicture(int(state.range(0)));
    for (auto _ : state) {
        b.OpenAndSettle(picture, NextLevel());
        state.PauseTiming();
        b.Leave();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildToPlayable)
    ->Arg(16)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond);

// Game's frame step (input, the choice between cells and picture, the cells' step) in frames
// where the zoom changes every frame, as in a pinch: seen whole (the big boards are then one
// picture), at the zoom where cells are still drawn one by one and the most of them are in
// view, and zoomed in to a camera size of 8. The idle frame beside them.
void BM_CellStep(benchmark::State& state) {
    Bench& b = TheBench();
    b.OpenAndSettle(bench::BlockPicture(int(state.range(0))), NextLevel());
    const int view = int(state.range(1));
    if (view == 1) b.ZoomIn(CellsAtTheirSmallest());
    if (view == 2) b.ZoomIn(8);
    const bool zooming = state.range(2) != 0;
    Camera* cam = Camera::Main();
    const float size = cam->orthographicSize;
    float wobble = 0.001f;
    for (auto _ : state) {
        if (zooming) {
            cam->orthographicSize = size * (1 - (wobble = -wobble) - 0.001f);
            PanZoom::Instance->RecomputeTextOpacity();
        }
        Game::Instance->Update();
    }
    b.Leave();
    static const char* views[] = {"whole board", "smallest cells", "zoomed in"};
    state.SetLabel(std::string(views[view]) + (zooming ? ", zooming" : ", idle"));
}
BENCHMARK(BM_CellStep)
    ->ArgsProduct({{16, 64, 128, 256, 512, 1024}, {0, 1, 2}, {1}})
    ->Args({64, 0, 0})
    ->Args({512, 1, 0})
    ->Unit(benchmark::kMicrosecond);

// The frame in which F goes down: every cell filled, keys and progress written, the palette
// finished, the level completed, and the frame's writes committed to the store's file. A frame
// of more than the store's slice size commits over the frames after it instead: the time the
// rest of that commit takes when finished at once is the counter rest_of_commit_ms, so the
// whole fill costs the benchmark's time plus that.
void BM_FillAll(benchmark::State& state) {
    Bench& b = TheBench();
    const Bitmap picture = bench::BlockPicture(int(state.range(0)));
    double restMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.OpenAndSettle(picture, NextLevel());
        state.ResumeTiming();
        b.PressF();
        state.PauseTiming();
        const auto rest = std::chrono::steady_clock::now();
        Prefs::Store().CommitNow();
        restMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - rest)
                      .count();
        b.Leave();
        state.ResumeTiming();
    }
    state.counters["rest_of_commit_ms"] = restMs / double(state.iterations());
}
BENCHMARK(BM_FillAll)
    ->Arg(16)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond);

// Reopening a fully filled board: construction, every cell restoring itself, the palette
// check finishing every entry and completing the level again.
void BM_RebuildFilled(benchmark::State& state) {
    Bench& b = TheBench();
    const Bitmap picture = bench::BlockPicture(int(state.range(0)));
    const std::string level = NextLevel();
    b.OpenAndSettle(picture, level);
    b.PressF();
    b.Leave();
    for (auto _ : state) {
        b.OpenAndSettle(picture, level);
        state.PauseTiming();
        b.Leave();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RebuildFilled)
    ->Arg(16)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond);

// A whole frame of the screen with the board open, seen whole, with the smallest cells drawn one by
// one (the most of them in view) and zoomed in to a camera size of 8 (numbers and borders showing).
// Resident memory is read with the board open; the process keeps the pools of earlier boards,
// so `--resident SIDE` (below) gives the figure of one board alone.
void BM_Frame(benchmark::State& state) {
    Bench& b = TheBench();
    const int side = int(state.range(0));
    b.OpenAndSettle(bench::BlockPicture(side), NextLevel());
    const int view = int(state.range(1));
    if (view == 1) b.ZoomIn(CellsAtTheirSmallest());
    if (view == 2) b.ZoomIn(8);
    b.Frames(2);
    for (auto _ : state) b.Frame();
    state.counters["board_draw_calls"] = b.worldCalls;
    state.counters["ui_draw_calls"] = b.uiCalls;
    state.counters["resident_MB"] = ResidentMB();
    static const char* views[] = {"whole board", "smallest cells", "zoomed in"};
    state.SetLabel(views[view]);
    b.Leave();
}
BENCHMARK(BM_Frame)
    ->ArgsProduct({{16, 64, 128, 256, 512, 1024}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// Whole frames while the camera pans (moved a little every frame, within the board) or zooms
// (its size wobbling), at the zooms a player passes through: the whole board, the smallest
// cells drawn one by one, a camera size of 32 and of 8. CPU time is the figure: the sink counts
// the draw calls a GPU would get.
void BM_PanZoomFrame(benchmark::State& state) {
    Bench& b = TheBench();
    const int side = int(state.range(0));
    b.OpenAndSettle(bench::BlockPicture(side), NextLevel());
    const int view = int(state.range(1));
    static const float sizes[] = {0, CellsAtTheirSmallest(), 32, 8};
    if (view > 0) b.ZoomIn(sizes[view]);
    const bool zooming = state.range(2) != 0;
    Camera* cam = Camera::Main();
    GameObject* camObj = cam->gameObject();
    const float size = cam->orthographicSize;
    const Vec3 home = camObj->Position();
    b.Frames(2);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        if (zooming) {
            cam->orthographicSize = size * (frame % 2 ? 0.998f : 1.0f);
            PanZoom::Instance->RecomputeTextOpacity();
        } else {
            // A slow drift to the right and back, as a finger drags.
            const float dx = float(frame % 64 < 32 ? frame % 32 : 32 - frame % 32) * 0.25f;
            camObj->SetPosition({home.x + dx, home.y, home.z});
        }
        b.Frame();
    }
    state.counters["board_draw_calls"] = b.worldCalls;
    static const char* views[] = {"whole board", "smallest cells", "size 32", "size 8"};
    state.SetLabel(std::string(views[view]) + (zooming ? ", zooming" : ", panning"));
    b.Leave();
}
BENCHMARK(BM_PanZoomFrame)
    ->ArgsProduct({{64, 512, 1024}, {0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Palettes of 10 and of 2,500 entries (a 50 x 50 photo): building the board, and a frame
// while the strip scrolls to the last entry.
void BM_PaletteBuild(benchmark::State& state) {
    Bench& b = TheBench();
    const Bitmap picture = state.range(0) == 10 ? bench::BlockPicture(50, 10) : Photo(50);
    for (auto _ : state) {
        b.OpenAndSettle(picture, NextLevel());
        state.PauseTiming();
        b.Leave();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PaletteBuild)->Arg(10)->Arg(2500)->Unit(benchmark::kMillisecond);

void BM_PaletteScrollFrame(benchmark::State& state) {
    Bench& b = TheBench();
    const int entries = int(state.range(0));
    b.OpenAndSettle(entries == 10 ? bench::BlockPicture(50, 10) : Photo(50), NextLevel());
    Game& game = *Game::Instance;
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 60 == 0) {
            ColorSwatch* target = game.ColorSwatches[frames / 60 % 2 ? entries - 1 : 0].Get();
            game.SelectColorSwatch(target);
        }
        b.Frame();
    }
    b.Leave();
}
BENCHMARK(BM_PaletteScrollFrame)->Arg(10)->Arg(2500)->Unit(benchmark::kMicrosecond);

}  // namespace

// `bench_board --resident SIDE` prints the resident memory of a fresh process before and with a
// board of that side open (pools keep their memory, so one process measures one board).
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--resident") {
        const int side = std::atoi(argv[2]);
        Bench& b = TheBench();
        const double before = ResidentMB();
        b.OpenAndSettle(bench::BlockPicture(side), NextLevel());
        b.Frames(2);
        std::printf("%d x %d board: resident %.1f MB (%.1f MB before it was built)\n", side, side,
                    ResidentMB(), before);
        std::fflush(stdout);
        std::_Exit(0);  // the board's teardown is not what is measured here
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
