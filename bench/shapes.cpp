// Changing the cell shape on the real "Game" screen: the play screen's shape button (every
// cell's face and border sprite swapped in place, markers, the stored key) and the completion
// panel's reset (every cell shown again and given the plain square), on boards of 64 x 64 and
// 512 x 512 cells. The board is never rebuilt: the benchmark stops if the cell count changes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/HeadlessEngine.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Screens.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "layout/screens/GameScreen.h"
#include "shell/GameManager.h"

namespace {

using namespace tv;

constexpr float kDt = 1.0f / 60;

Bitmap Picture(int side) {
    Bitmap b(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int k = ((x / 2) * 7 + (y / 2) * 13) % 40;
            b.SetPixel(x, y,
                       {uint8_t(20 + k * 5), uint8_t(240 - k * 3), uint8_t(k * 37 % 256), 255});
        }
    return b;
}

class Bench {
public:
    Bench() : engine_(Config()) {
        GameScreen::Register();
        Screens::LoadNow(engine_->GetWorld(), GameScreen::kName);
        hooks_.beforeStarts = [] {
            Input::BeginFrame();
            EventSystem::Process();
        };
        hooks_.layout = [] { Canvas::ForceUpdateCanvases(); };
        hooks_.endOfFrame = [this] { engine_->Store().EndFrame(); };
        // Hold a picture so the screen's opener leaves the board to us.
        GameManager::Instance->Texture = Bitmap(1, 1);
        if (GameObject* menu = GameManager::Instance->MainMenu.Get()) menu->SetActive(false);
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameSteps::Run(engine_->GetWorld(), kDt, hooks_);
    }
    void Open(int side) {
        if (side == side_) return;
        Game& game = *Game::Instance;
        game.ClearBoard();
        Frames(1);
        GameManager::Instance->imgName = "Level" + std::to_string(side);
        game.Texture = Picture(side);
        game.GenPixels();
        PanZoom::Instance->GenDefaultPos();
        Frames(3);
        side_ = side;
    }
    static GameObject* PlayButton(const char* name) {
        return GameManager::Instance->ShapesCollapseAnim->FindChild(name);
    }
    static int Cells() { return int(Game::Instance->PixelsHolder->ChildCount()); }

private:
    static Engine::Config Config() {
        Engine::Config config;
        config.fixedDt = kDt;
        return config;
    }
    bench::HeadlessEngine engine_;
    FrameHooks hooks_;
    int side_ = 0;
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

void CheckNotRebuilt(benchmark::State& state, int before) {
    if (Bench::Cells() != before) {
        std::fprintf(stderr, "the board was rebuilt: %d cells, then %d\n", before, Bench::Cells());
        std::abort();
    }
    state.counters["cells"] = before;
}

void BM_ShapeChangeInPlay(benchmark::State& state) {
    Bench& b = TheBench();
    b.Open(int(state.range(0)));
    GameObject* buttons[] = {Bench::PlayButton("ShapeCircle"), Bench::PlayButton("ShapeSquare")};
    const int cells = Bench::Cells();
    int turn = 0;
    for (auto _ : state) {
        EventSystem::Current().SetSelectedGameObject(buttons[turn ^= 1]);
        GameManager::Instance->changeShapeInGameplay();
    }
    CheckNotRebuilt(state, cells);
}
BENCHMARK(BM_ShapeChangeInPlay)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);

void BM_ShapeResetOnCompletionPanel(benchmark::State& state) {
    Bench& b = TheBench();
    b.Open(int(state.range(0)));
    const int cells = Bench::Cells();
    for (auto _ : state) GameManager::Instance->ResetShape();
    CheckNotRebuilt(state, cells);
}
BENCHMARK(BM_ShapeResetOnCompletionPanel)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
