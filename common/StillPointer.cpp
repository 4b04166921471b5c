#include "common/StillPointer.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace tv {

namespace {

constexpr float kBaselineDpi = 160;  // one dp is one pixel here
constexpr double kExact = 1e-10;     // squared pixels: no movement at all

}  // namespace

float StillPointer::TouchSlopPixels() {
    return kTouchSlopDp * Screen::Dpi() / kBaselineDpi;
}

bool StillPointer::At(Vec2 pressed, Vec2 now) {
    const double dx = double(now.x) - pressed.x, dy = double(now.y) - pressed.y;
    const double moved = dx * dx + dy * dy;
    if (!Input::PointerIsTouch()) return moved < kExact;
    const double slop = TouchSlopPixels();
    return moved <= slop * slop;
}

}  // namespace tv
