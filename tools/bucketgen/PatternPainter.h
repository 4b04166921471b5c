#pragma once
// A mandala or tile: rings of colour round the centre, eight-fold symmetric, each ring solid or
// broken into spokes, diagonals or checks. The ring shape (round, square, diamond) varies.
#include "tools/bucketgen/CalendarDay.h"
#include "tools/bucketgen/PixelCanvas.h"
#include "tools/bucketgen/Prng.h"

namespace tv {

class PatternPainter {
public:
    static PixelCanvas Paint(const CalendarDay& day, Prng& rng);

private:
    struct Band {
        int end = 0;  // the band covers distances up to and including this
        int mode = 0;
        int main = 0, second = 0;
    };
    static int Distance(int metric, int a, int b);
    static int BandColour(const Band& band, int a, int b, int d);
};

}  // namespace tv
