/*
 * Runs one frame as a fixed sequence, skipping hooks that are empty.
 */
#include "engine/core/FrameSteps.h"

#include "engine/core/Screens.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace tv {

void FrameSteps::Run(World& world, float realDelta, const FrameHooks& hooks) {
    Time::Advance(realDelta);
    if (hooks.beforeStarts) hooks.beforeStarts();
    world.RunStarts();
    world.RunUpdates();
    world.RunScheduler();
    if (hooks.layout) hooks.layout();
    if (hooks.draw) hooks.draw();
    world.RunEndOfFrame();  // after drawing, before the frame is shown: screen read-back
    if (hooks.present) hooks.present();
    // Destruction and then a pending screen load wait until after present, so this frame's layout
    // and drawing are over before either runs.
    world.FlushDestroyed();
    Screens::RunPendingLoad(world);
    if (hooks.endOfFrame) hooks.endOfFrame();
}

}  // namespace tv
