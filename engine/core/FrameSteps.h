#pragma once
// The object-side steps of one frame, in the order the engine runs them. Input, drawing and the
// store commit are the engine's; they slot in through the callbacks.
#include <functional>

namespace tv {

class World;

struct FrameHooks {
    std::function<void()> beforeStarts;  // input, main-thread queue
    std::function<void()> layout;        // UI layout pass
    std::function<void()> draw;          // render the frame
    std::function<void()> present;       // show it
    std::function<void()> endOfFrame;    // store commit
};

class FrameSteps {
public:
    static void Run(World& world, float realDelta, const FrameHooks& hooks = {});
};

}  // namespace tv
