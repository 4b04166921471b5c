// Building a month of the daily events calendar on the real main screen: the title and the day
// grid made again from the templates (up to 42 cells), the cells of the month before destroyed.
// Target: under 2 ms a month, so stepping through months never drops a frame.
#include <benchmark/benchmark.h>

#include "bench/HeadlessEngine.h"
#include "calendar/BodyManager.h"
#include "calendar/CalendarManager.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Screens.h"
#include "layout/screens/GameScreen.h"

namespace tv::bench {
namespace {

void BM_BuildMonthGrid(benchmark::State& state) {
    Engine::Config config;
    config.fixedDt = 1.0f / 60;
    HeadlessEngine engine(config);
    GameScreen::Register();
    World& world = engine->GetWorld();
    Screens::LoadNow(world, GameScreen::kName);
    for (int i = 0; i < 3; ++i) FrameSteps::Run(world, config.fixedDt);
    CalendarManager* calendar = CalendarManager::Instance;
    if (!calendar) {
        state.SkipWithError("no calendar on the main screen");
        return;
    }
    // January 2022 takes six rows, February 2026 four: both ends of the grid's sizes.
    const int months[][2] = {{2022, 1}, {2026, 2}, {2024, 3}, {2026, 12}};
    size_t turn = 0, cells = 0;
    for (auto _ : state) {
        const int* m = months[turn++ % 4];
        calendar->Refresh(m[0], m[1], 1);
        world.FlushDestroyed();
        cells += calendar->bodyManager->cells.size();
    }
    state.counters["cells/month"] = double(cells) / double(state.iterations());
}

}  // namespace
}  // namespace tv::bench

BENCHMARK(tv::bench::BM_BuildMonthGrid)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
