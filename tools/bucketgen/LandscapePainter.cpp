/*
 * Paints a landscape in layers from back to front: sky, far mountains, ground, weather, then
 * trees. Ridge supplies one top row per column for both the mountains and the ground, and the
 * ground's list then tells Weather where air ends and earth begins, and Tree where to stand. Each
 * layer covers what lies under it, so changing the order changes what stays visible. All layers
 * share one random source, so an extra draw in one alters those that follow.
 */
#include "tools/bucketgen/LandscapePainter.h"

#include <algorithm>

namespace tv {

// Rows count downwards, so high is the smaller number and must not exceed low. The line walks from
// a random start, with a 30 percent chance per column of turning round.
std::vector<int> LandscapePainter::Ridge(Prng& rng, int width, int low, int high, int steepness) {
    std::vector<int> heights(static_cast<std::size_t>(width));
    int y = rng.Range(high, low);
    int slope = rng.Percent(50) ? 1 : -1;
    for (int x = 0; x < width; ++x) {
        if (rng.Below(10) < 3) slope = -slope;
        y += slope * rng.Range(0, steepness);
        // Clamping also turns the slope back inwards, so the ridge does not press on against its
        // limit.
        if (y < high) y = high, slope = 1;
        if (y > low) y = low, slope = -1;
        heights[static_cast<std::size_t>(x)] = y;
    }
    return heights;
}

void LandscapePainter::Sky(PixelCanvas& canvas, Prng& rng, const SeasonColours& season,
                           bool night) {
    const auto [top, horizon] = season.Sky(rng, night);
    const int topIndex = canvas.Colour(top), horizonIndex = canvas.Colour(horizon);
    // At height 16 this is row 5, 6 or 7. It also limits how low the sun, moon, stars and clouds
    // are placed.
    const int split = canvas.Height() / 3 + rng.Below(3);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            // One dithered row softens the change from the high sky to the horizon.
            canvas.Set(x, y, y < split || (y == split && (x % 2 == 0)) ? topIndex : horizonIndex);
    const int sx = rng.Range(3, canvas.Width() - 4), sy = rng.Range(3, split);
    const int radius = 2 + rng.Below(2);
    if (night) {
        canvas.Disc(sx, sy, radius, canvas.Colour({238, 226, 170}));
        canvas.Disc(sx + 1, sy - 1, radius - 1, topIndex);  // a crescent
        const int star = canvas.Colour({246, 214, 92});
        for (int i = 0; i < canvas.Width() / 3; ++i)
            canvas.Set(rng.Below(canvas.Width()), rng.Below(split + 2), star);
        return;
    }
    canvas.Disc(sx, sy, radius, canvas.Colour({248, 206, 70}));
    const int cloud = canvas.Colour({214, 226, 238});
    for (int i = rng.Range(1, 2); i > 0; --i) {
        const int cx = rng.Below(canvas.Width()), cy = rng.Range(2, split + 1);
        canvas.Rect(cx - 3, cy, cx + 3, cy + 1, cloud);
        canvas.Rect(cx - 1, cy - 1, cx + 1, cy - 1, cloud);
    }
}

void LandscapePainter::Tree(PixelCanvas& canvas, Prng& rng, const SeasonColours& season, int x,
                            int base) {
    const int trunk = canvas.Colour({110, 72, 44});
    // Winter is tested first and skips the random draw; swapping the two conditions would shift
    // every later draw in a winter picture.
    if (season.Of() == Season::Winter || rng.Percent(40)) {
        // A pine: stacked widening rows, snow on the tips in winter.
        const int needles = canvas.Colour(season.DarkLeaf(rng));
        // Row i spreads i / 2 columns to each side, so a height of 5 gives widths 1, 1, 3, 3 and 5
        // above the trunk pixel.
        const int height = rng.Range(4, 7);
        canvas.Set(x, base, trunk);
        for (int i = 0; i < height; ++i)
            canvas.Rect(x - i / 2, base - height + i, x + i / 2, base - height + i, needles);
        if (season.Of() == Season::Winter) {
            const int snow = canvas.Colour({221, 232, 242});
            canvas.Set(x, base - height, snow);
            // Even rows from 2 on are those where the pine widens, so snow lies on the left end of
            // each new step.
            for (int i = 2; i < height; i += 2) canvas.Set(x - i / 2, base - height + i, snow);
        }
        return;
    }
    const int crown =
        canvas.Colour(season.Of() == Season::Spring && rng.Percent(60) ? season.Petals(rng).second
                                                                       : season.Leaf(rng));
    const int radius = rng.Range(2, 3);
    // The crown is drawn second and hides the upper part of the trunk.
    canvas.Rect(x, base - radius, x, base, trunk);
    canvas.Disc(x, base - radius - 1, radius, crown);
}

void LandscapePainter::Weather(PixelCanvas& canvas, Prng& rng, const SeasonColours& season,
                               const std::vector<int>& ground, bool night) {
    const int w = canvas.Width();
    switch (season.Of()) {
        case Season::Winter: {
            const int snow = canvas.Colour({221, 232, 242});
            for (int i = 0; i < w / 2; ++i) {
                const int x = rng.Below(w);
                // Flakes stay in the air above their column's ground: a ground row of 9 allows
                // rows 0 to 7. The lower bound of 1 keeps the argument to Below positive.
                canvas.Set(x, rng.Below(std::max(1, ground[static_cast<std::size_t>(x)] - 1)),
                           snow);
            }
            return;
        }
        case Season::Spring: {
            const auto petals = season.Petals(rng);
            const int flower = canvas.Colour(petals.first);
            for (int i = 0; i < w / 3; ++i) {
                // Flowers grow below the grass edge. Paint keeps the ground at height - 3 or
                // higher, so at least two rows remain to choose from.
                const int x = rng.Below(w);
                canvas.Set(x,
                           rng.Range(ground[static_cast<std::size_t>(x)] + 1, canvas.Height() - 1),
                           flower);
            }
            return;
        }
        case Season::Summer: {
            // Birds appear only by day.
            if (night) return;
            const int bird = canvas.Colour({52, 48, 64});
            for (int i = rng.Range(1, 3); i > 0; --i) {
                const int x = rng.Range(2, w - 3), y = rng.Range(2, canvas.Height() / 3);
                canvas.Set(x - 1, y, bird);
                canvas.Set(x + 1, y, bird);
                canvas.Set(x, y + 1, bird);
            }
            return;
        }
        case Season::Autumn:
            break;
    }
    const int leaf = canvas.Colour(season.Leaf(rng));
    // Leaves fall anywhere above the ground row, and fewer than winter's flakes: width 30 gives 6
    // against 15.
    for (int i = 0; i < w / 5; ++i) {
        const int x = rng.Below(w);
        canvas.Set(x, rng.Below(std::max(1, ground[static_cast<std::size_t>(x)])), leaf);
    }
}

PixelCanvas LandscapePainter::Paint(const CalendarDay& day, Prng& rng) {
    const int width = 24 + 2 * rng.Below(5);  // 24 .. 32
    const int height = 16 + 2 * rng.Below(std::min(5, (width - 14) / 2));
    PixelCanvas canvas(width, height);
    const SeasonColours season(day.Month());
    const bool night = rng.Percent(season.Of() == Season::Summer ? 12 : 22);
    Sky(canvas, rng, season, night);

    // The lowest mountain row equals the highest ground row, so no sky shows between the two. At
    // height 20 the mountains keep to rows 5 to 12 and the ground to 12 to 17.
    const auto far = Ridge(rng, width, height * 3 / 5, height / 4, 2);
    static constexpr Rgb kMountains[] = {{122, 110, 160}, {96, 130, 160}, {140, 120, 130}};
    const int mountain = canvas.Colour(kMountains[rng.Below(3)]);
    const bool caps = season.Of() == Season::Winter || rng.Percent(30);
    const int snow = canvas.Colour({221, 232, 242});
    for (int x = 0; x < width; ++x) {
        const int top = far[static_cast<std::size_t>(x)];
        canvas.Rect(x, top, x, height - 1, mountain);
        // Only the higher peaks get a cap of two rows: at height 20 their top must lie above row
        // 8.
        if (caps && top < height * 2 / 5) canvas.Rect(x, top, x, top + 1, snow);
    }

    const auto ground = Ridge(rng, width, height - 3, height * 3 / 5, 1);
    const auto [grass, shade] = season.Ground(rng);
    const int grassIndex = canvas.Colour(grass), shadeIndex = canvas.Colour(shade);
    // The ground's top is at most height - 3 and the shade starts no higher than height - 2, so
    // each column keeps some grass above its shade.
    for (int x = 0; x < width; ++x) {
        const int top = ground[static_cast<std::size_t>(x)];
        canvas.Rect(x, top, x, height - 1, grassIndex);
        // Shade at the foot of the ground, scalloped so it reads as a second rolling hill.
        canvas.Rect(x, height - 2 + ((x / 3) % 2), x, height - 1, shadeIndex);
    }
    Weather(canvas, rng, season, ground, night);
    // Trees stand 6 to 11 columns apart. The test on x ends the row early in a narrow picture and
    // keeps the index into ground valid.
    for (int i = rng.Range(1, 3), x = rng.Range(2, 6); i > 0 && x < width - 2; --i) {
        Tree(canvas, rng, season, x, ground[static_cast<std::size_t>(x)]);
        x += rng.Range(6, 11);
    }
    return canvas;
}

}  // namespace tv
