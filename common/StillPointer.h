#pragma once
// Whether a held pointer still counts as where it was pressed, for the long press that starts
// drag painting (the board and the editor) and the editor's tap. A mouse rests exactly where
// it is put; a finger on a touch screen reads a pixel or two off every frame, so for touch
// input anything within a small slop counts as still.
#include "engine/core/Math.h"

namespace tv {

class StillPointer {
public:
    static constexpr float kTouchSlopDp = 8;

    // `pressed` and `now` in screen pixels.
    static bool At(Vec2 pressed, Vec2 now);
    // The slop in screen pixels on this screen.
    static float TouchSlopPixels();
};

}  // namespace tv
