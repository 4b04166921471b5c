#pragma once
// A little landscape: sky with sun or moon, a far mountain range, rolling ground and a few
// trees, with the month's touch: snow and snow-capped peaks in winter, blossom in spring, birds
// in summer, falling leaves in autumn. It fills its whole picture.
#include <vector>

#include "tools/bucketgen/CalendarDay.h"
#include "tools/bucketgen/PixelCanvas.h"
#include "tools/bucketgen/Prng.h"
#include "tools/bucketgen/SeasonColours.h"

namespace tv {

class LandscapePainter {
public:
    static PixelCanvas Paint(const CalendarDay& day, Prng& rng);

private:
    // Heights of a ridge, one per column, wandering between `low` and `high` rows.
    static std::vector<int> Ridge(Prng& rng, int width, int low, int high, int steepness);
    static void Sky(PixelCanvas& canvas, Prng& rng, const SeasonColours& season, bool night);
    static void Tree(PixelCanvas& canvas, Prng& rng, const SeasonColours& season, int x, int base);
    static void Weather(PixelCanvas& canvas, Prng& rng, const SeasonColours& season,
                        const std::vector<int>& ground, bool night);
};

}  // namespace tv
