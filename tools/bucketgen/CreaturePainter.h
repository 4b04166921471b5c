#pragma once
// A small friendly creature, mirror-symmetric: a round body with ears, horns or antennae, feet,
// a paler belly, big eyes and rosy cheeks, dressed for the season (a scarf and hat in winter, a
// flower in spring, a leaf in autumn). Transparent around it.
#include "tools/bucketgen/CalendarDay.h"
#include "tools/bucketgen/PixelCanvas.h"
#include "tools/bucketgen/Prng.h"

namespace tv {

class CreaturePainter {
public:
    static PixelCanvas Paint(const CalendarDay& day, Prng& rng);

private:
    // Sets (x, y) and its mirror image across the picture's middle.
    static void Mirror(PixelCanvas& canvas, int x, int y, int index);
    static void Ears(PixelCanvas& canvas, Prng& rng, int top, int body, int inner);
    static void Face(PixelCanvas& canvas, Prng& rng, int eyeY, int eyeX);
    static Rgb Mix(const Rgb& a, const Rgb& b, int percentOfB);
};

}  // namespace tv
