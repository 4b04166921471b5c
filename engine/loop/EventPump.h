#pragma once
// Moves SDL's pending events into Input and tells the engine about window and app events.
// Positions become screen pixels with a bottom-left origin: mouse positions come in window
// units (scaled by the high-DPI pixel ratio), finger positions normalised to the window.
//
// On a phone the first finger down also drives the pointer, so taps read through
// GetMouseButtonDown work everywhere; later fingers are touches only. SDL's own mouse events
// synthesised from touches are dropped, or every tap would count twice.
#include <cstdint>
#include <functional>
#include <vector>

namespace tv {

struct WindowEventHandlers {
    std::function<void()> quit;       // window closed, SIGINT, app terminating
    std::function<void(bool)> focus;  // true: gained
    std::function<void(bool)> pause;  // true: went to the background
    std::function<void()> resized;    // drawable size changed
};

class EventPump {
public:
    explicit EventPump(WindowEventHandlers handlers);

    // drawableW/H: the screen in pixels; pixelScale: pixels per window unit.
    // Returns how many events it handled (any of them may change the picture: input, a window
    // shown again).
    int Pump(int drawableW, int drawableH, float pixelScale);
    // Sleeps until an event is queued or `milliseconds` pass; true when an event came. The
    // event stays queued for the next Pump.
    static bool WaitForEvent(int milliseconds);
    // Wakes WaitForEvent from any thread (a posted continuation).
    static void Wake();

private:
    float FlipY(float y) const { return float(height_) - y; }
    // SDL finger ids can be any 64-bit value; Input wants small ones that never meet the
    // mouse's -1, so each finger down takes the lowest free slot.
    int SlotOf(std::int64_t fingerId, bool take);
    void FreeSlot(std::int64_t fingerId);

    WindowEventHandlers handlers_;
    int width_ = 0, height_ = 0;
    float scale_ = 1;
    bool fingerIsPointer_ = false;  // a finger currently drives the pointer
    std::int64_t pointerFinger_ = 0;
    std::vector<std::int64_t> slots_;  // index = slot; kFree when unused
    // Slots of fingers lifted this frame. They are freed at the next pump, after Input has
    // reported the lift, so a new finger never inherits a slot that is still ending.
    std::vector<std::int64_t> lifted_;
};

}  // namespace tv
