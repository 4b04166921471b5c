#pragma once
// One frame of a UI test without a device: input and the event system, the hooks, the layout
// pass. What the engine loop does, minus drawing.
#include "engine/core/FrameSteps.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace tv::test {

inline void UiFrame(World& world, float dt = 1 / 60.0f) {
    FrameHooks hooks;
    hooks.beforeStarts = [] {
        Input::BeginFrame();
        EventSystem::Process();
    };
    hooks.layout = [] { Canvas::ForceUpdateCanvases(); };
    FrameSteps::Run(world, dt, hooks);
}

}  // namespace tv::test
