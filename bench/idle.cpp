// What an idle screen costs, as the engine runs it headless (Engine::RunFrame: input, hooks,
// sequences, layout, the draw decision, the store). A frame in which nothing changed runs the
// whole frame step but draws nothing.
//   BM_IdleMenu        the menu at rest.
//   BM_IdleBoard       a 64 x 64 board at rest, at its opening zoom.
//   BM_*Drawn          the same frames, each asked to be read back (one pixel) so it is drawn
//                      in full by the software rasteriser: what every frame cost before frames
//                      were skipped, and what a changing frame costs still.
// The counters say how many of the timed frames were drawn, and how many components the
// world watches for changes to their public fields.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/HeadlessEngine.h"
#include "bench/PlayScreen.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "engine/Engine.h"
#include "engine/core/Screens.h"
#include "engine/world/ScreenCapture.h"
#include "layout/screens/GameScreen.h"
#include "platform/Bitmap.h"
#include "shell/GameManager.h"

namespace {

using namespace tv;

constexpr float kDt = 1.0f / 60;

Engine::Config Config() {
    Engine::Config config;
    config.fixedDt = kDt;
    return config;
}

class Idle {
public:
    explicit Idle(bool board) : engine_(Config()) {
        GameScreen::Register();
        Screens::LoadNow(engine_->GetWorld(), GameScreen::kName);
        if (board) {
            // As bench_board: the menu goes, and the board is built from the picture.
            GameManager& gm = *GameManager::Instance;
            const Bitmap picture = bench::BlockPicture(64);
            if (GameObject* menu = gm.MainMenu.Get()) menu->SetActive(false);
            Frames(3);
            gm.imgName = "Level1001";
            Game::Instance->Texture = picture;
            Game::Instance->GenPixels();
            PanZoom::Instance->GenDefaultPos();
        }
        Frames(240);  // starts, the opening waits and fades, the first pictures
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    void Run(benchmark::State& state, bool drawEach) {
        Frames(60);
        engine_->ResetFrameCounts();
        for (auto _ : state) {
            if (drawEach) ScreenCapture::RequestPixels({0, 0, 1, 1}, [](PixelBuffer) {});
            engine_->RunFrame();
        }
        state.counters["drawn"] = double(engine_->Frames().drawn);
        state.counters["skipped"] = double(engine_->Frames().skipped);
        state.counters["watched"] = double(engine_->GetWorld().Watched().Size());
    }

private:
    bench::HeadlessEngine engine_;
};

void BM_IdleMenu(benchmark::State& state) {
    Idle idle(false);
    idle.Run(state, false);
}
void BM_IdleMenuDrawn(benchmark::State& state) {
    Idle idle(false);
    idle.Run(state, true);
}
void BM_IdleBoard(benchmark::State& state) {
    Idle idle(true);
    idle.Run(state, false);
}
void BM_IdleBoardDrawn(benchmark::State& state) {
    Idle idle(true);
    idle.Run(state, true);
}

BENCHMARK(BM_IdleMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleMenuDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleBoardDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
