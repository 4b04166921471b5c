#pragma once
// A flower on a stem with its leaves, standing in a pot or a tuft of grass, on a transparent
// background: petals placed round the heart at even angles, in the season's colours.
#include "tools/bucketgen/CalendarDay.h"
#include "tools/bucketgen/PixelCanvas.h"
#include "tools/bucketgen/Prng.h"

namespace tv {

class FlowerPainter {
public:
    static PixelCanvas Paint(const CalendarDay& day, Prng& rng);

private:
    static void Head(PixelCanvas& canvas, Prng& rng, int cx, int cy, int ring, int petal,
                     const CalendarDay& day);
    static void Pot(PixelCanvas& canvas, Prng& rng, int cx, int top);
    static void Leaf(PixelCanvas& canvas, int x, int y, int dir, int length, int colour);
};

}  // namespace tv
