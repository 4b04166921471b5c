#include "engine/loop/FramePacer.h"

#include <algorithm>
#include <thread>

namespace tv {

void FramePacer::SetTargetRate(float framesPerSecond) {
    if (framesPerSecond >= 1) step_ = 1.0f / framesPerSecond;
}

float FramePacer::NextDelta() {
    Clock::time_point now = Clock::now();
    float measured = step_;
    if (started_) measured = std::chrono::duration<float>(now - frameStart_).count();
    frameStart_ = now;
    started_ = true;
    if (IsFixed()) return fixedDt_;
    return std::clamp(measured, 0.0f, kMaxDelta);
}

void FramePacer::Throttle() {
    if (!started_) return;
    // Presenting with vsync already waited for the display; the margin keeps this brake from
    // adding to such a frame and making it miss the next refresh.
    constexpr auto kMargin = std::chrono::milliseconds(2);
    Clock::time_point due =
        frameStart_ +
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(step_)) - kMargin;
    if (Clock::now() < due) std::this_thread::sleep_until(due);
}

void FramePacer::Idle(const std::function<bool(int)>& waitForEvent) {
    if (!started_) return;
    const Clock::time_point due = frameStart_ + std::chrono::duration_cast<Clock::duration>(
                                                    std::chrono::duration<float>(step_));
    // Whole milliseconds, rounded up: the frame starts within a millisecond after it is due,
    // with one wake-up per idle frame rather than a second sleep for the fraction.
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
        if (left.count() <= 0) return;
        if (waitForEvent(int(left.count()))) return;
    }
}

}  // namespace tv
