// The power-ups on the real "Game" screen, boards of 64 x 64 and 512 x 512 with 40 colours:
// the fill of an explosion (a disc of 69 cells), the fill of a magic power (every cell of one
// number, about 1/40 of the board), and the controller's frame step while the timer fill runs
// (one cell every sixth frame at 60 frames a second). Each fill lands on cells not filled yet;
// boards are rebuilt, outside the timing, when they run out.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/PlayScreen.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/Pixel.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Screens.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "layout/screens/GameScreen.h"
#include "shell/GameManager.h"

namespace {

using namespace tv;

constexpr int kColours = 40;  // BlockPicture's

// The play screen, and the board's restart as the restart button does it: its keys are
// rewritten rather than added to, so the store holds one board's keys however long the run.
class Bench : public bench::PlayScreen {
public:
    void Open(int side, const std::string& level) { OpenBoard(side, level); }
    void Restart() {
        GameManager::Instance->btnRestartLevel();
        Frames(2);
    }
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

void BM_ExplosionFill(benchmark::State& state) {
    Bench& b = TheBench();
    const int side = int(state.range(0));
    constexpr int kSpacing = 9;  // discs of radius 5 this far apart never share a cell
    const int perRow = side / kSpacing;
    b.Open(side, "LevelExplosion" + std::to_string(side));
    int next = 0;
    GameManager& gm = *GameManager::Instance;
    for (auto _ : state) {
        if (next == perRow * perRow) {
            state.PauseTiming();
            b.Restart();
            next = 0;
            state.ResumeTiming();
        }
        const int at = next++;
        Pixel* cell =
            Game::Instance->PixelAt(4 + (at % perRow) * kSpacing, 4 + (at / perRow) * kSpacing);
        gm._PowerExplosionFill = true;
        cell->ExplosionPower();
    }
    state.counters["cells"] = 69;
}
BENCHMARK(BM_ExplosionFill)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

void BM_MagicFill(benchmark::State& state) {
    Bench& b = TheBench();
    const int side = int(state.range(0));
    b.Open(side, "LevelMagic" + std::to_string(side));
    int number = 1;  // up to the last number but one, so no board is completed
    size_t cells = 0;
    GameManager& gm = *GameManager::Instance;
    for (auto _ : state) {
        if (number == kColours) {
            state.PauseTiming();
            b.Restart();
            number = 1;
            state.ResumeTiming();
        }
        Pixel* cell = Game::Instance->PixelGroups[number].front().Get();
        cells = Game::Instance->PixelGroups[number].size();
        ++number;
        gm._PowerMagicFill = true;
        cell->MagicFillPower();
    }
    state.counters["cells"] = double(cells);
}
BENCHMARK(BM_MagicFill)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

// GameManager's whole frame step with the timer fill running; a cell is filled in one call of
// six, as at 60 frames a second.
void BM_TimerFillFrameStep(benchmark::State& state) {
    Bench& b = TheBench();
    const int side = int(state.range(0));
    b.Open(side, "LevelTimer" + std::to_string(side));
    GameManager& gm = *GameManager::Instance;
    gm.EnableTimerFill();
    b.Frames(1);
    int64_t filled = 0;
    for (auto _ : state) {
        // Started again before the last cell: every sixth step fills a cell that is not filled.
        if (gm.fillIndex + 1 >= int(gm.uncoloredPixels.size())) {
            state.PauseTiming();
            filled += gm.fillIndex;
            gm.DisableTimerFill();
            b.Restart();
            gm.EnableTimerFill();
            state.ResumeTiming();
        }
        gm.Update();
    }
    state.counters["filled"] = double(filled + gm.fillIndex);
    gm.DisableTimerFill();
}
BENCHMARK(BM_TimerFillFrameStep)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
