#pragma once
// The frame steps a benchmark drives by hand (FrameSteps::Run): input and UI events first, the
// layout every frame, `draw` (if any) in place of the engine's drawing, and the store's commit
// at the end, as the engine's own loop does them.
#include <functional>

#include "engine/Engine.h"
#include "engine/core/FrameSteps.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace tv::bench {

inline FrameHooks HandDrivenHooks(Engine& engine, std::function<void()> draw = {}) {
    FrameHooks hooks;
    hooks.beforeStarts = [] {
        Input::BeginFrame();
        EventSystem::Process();
    };
    hooks.layout = [] { Canvas::ForceUpdateCanvases(); };
    hooks.draw = std::move(draw);
    hooks.endOfFrame = [&engine] { engine.Store().EndFrame(); };
    return hooks;
}

}  // namespace tv::bench
