// Changing the cell shape on the real "Game" screen: the play screen's shape button (every
// cell's face and border sprite swapped in place, markers, the stored key) and the completion
// panel's reset (every cell shown again and given the plain square), on boards of 64 x 64 and
// 512 x 512 cells. The board is never rebuilt: the benchmark stops if the cell count changes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/PlayScreen.h"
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

class Bench : public bench::PlayScreen {
public:
    // Boards are opened once per size; the benchmark changes their shape, never rebuilds them.
    void Open(int side) {
        if (side == side_) return;
        OpenBoard(side, "Level" + std::to_string(side));
        side_ = side;
    }
    static GameObject* PlayButton(const char* name) {
        return GameManager::Instance->ShapesCollapseAnim->FindChild(name);
    }
    static int Cells() { return int(Game::Instance->PixelsHolder->ChildCount()); }

private:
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
