// The desktop's rumble: without SDL's controller support started, or without a controller that
// can rumble, a request shakes nothing and says so, so the haptics service only logs it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/ControllerRumble.h"

namespace tv {
namespace {

TEST(ControllerRumble, ShakesNothingUnstartedOrWithoutAController) {
    ControllerRumble rumble;
    EXPECT_FALSE(rumble.Rumble(Haptics::Kind::HeavyImpact)) << "never started";
    if (!rumble.Init()) GTEST_SKIP() << "no controller support here: " << SDL_GetError();
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a controller is attached to this machine";
    for (Haptics::Kind kind :
         {Haptics::Kind::MediumImpact, Haptics::Kind::HeavyImpact, Haptics::Kind::Vibrate})
        EXPECT_FALSE(rumble.Rumble(kind));
    EXPECT_TRUE(rumble.ControllerName().empty());
}

}  // namespace
}  // namespace tv
