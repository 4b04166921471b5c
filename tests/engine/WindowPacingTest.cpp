// Frames driven by a script keep the display's pace in a window, as the game's own loop does:
// a scripted wait of half a second is about half a second of refreshes, not as many frames as
// a core can run. Headless frames still run back to back. (SDL's dummy video driver gives the
// window here; its refresh rate is unknown, so the engine's default of 60 Hz applies.)
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/Engine.h"
#include "engine/automation/Automation.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/DesktopBackend.h"

namespace tv {
namespace {

std::uint64_t FramesOfAScriptedWait(bool headless, float seconds) {
    test::ScratchDir data, gallery, bucket;
    Engine::Config config;
    config.dataDir = data.Path();
    config.galleryDir = gallery.Path();
    config.bucket = bucket.Path();
    config.assetRoot = TILVANE_ASSET_DIR;
    config.headless = headless;
    config.services = DesktopBackend::Factory();
    auto engine = Engine::Create(config);
    EXPECT_TRUE(engine.ok()) << engine.error();
    if (!engine) return 0;
    Automation automation(**engine);
    automation.Frames(2);  // the first frames' set-up is not the wait's
    (*engine)->ResetFrameCounts();
    automation.Wait(seconds);
    const Engine::FrameCounts& counts = (*engine)->Frames();
    return counts.drawn + counts.skipped;
}

TEST(WindowPacingTest, AScriptedWaitInAWindowRunsAtTheDisplaysPace) {
    // 30 refreshes at 60 Hz; a slow machine makes fewer, never more.
    const std::uint64_t windowed = FramesOfAScriptedWait(false, 0.5f);
    EXPECT_GE(windowed, 1u);
    EXPECT_LE(windowed, 40u);
    // Headless frames count 1/60 s each however fast they run: exactly the same 30.
    EXPECT_EQ(FramesOfAScriptedWait(true, 0.5f), 30u);
}

}  // namespace
}  // namespace tv
