#pragma once
// The real time between frames, and a brake for when presenting does not wait for the display
// (no vsync, a software renderer): without it such a window would spin at thousands of frames
// a second and burn a laptop's battery for nothing.
#include <chrono>
#include <functional>

namespace tv {

class FramePacer {
public:
    // A stalled frame (a dragged window, a debugger stop) counts as at most this long, so
    // animations do not jump across the screen afterwards.
    static constexpr float kMaxDelta = 0.25f;

    // fixedDt > 0: every frame counts as exactly that long, whatever the clock says.
    explicit FramePacer(float fixedDt = 0) : fixedDt_(fixedDt) {}

    void SetTargetRate(float framesPerSecond);
    float TargetStep() const { return step_; }
    bool IsFixed() const { return fixedDt_ > 0; }
    float FixedStep() const { return fixedDt_; }

    // Seconds to advance this frame: the fixed step, or the clock's time since the last call.
    float NextDelta();
    // Sleeps what is left of the target frame time since the last NextDelta.
    void Throttle();
    // After a frame that drew nothing: sleeps until the next frame is due, without the vsync
    // margin, through `waitForEvent(milliseconds)` (true: an event came), so input, a window
    // event or a posted continuation starts the next frame at once.
    void Idle(const std::function<bool(int)>& waitForEvent);

private:
    using Clock = std::chrono::steady_clock;
    float fixedDt_;
    float step_ = 1.0f / 60.0f;
    Clock::time_point frameStart_{};
    bool started_ = false;
};

}  // namespace tv
