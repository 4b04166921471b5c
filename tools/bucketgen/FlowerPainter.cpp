/*
 * Paints a flower on a small canvas from back to front. Paint derives the layout from one random
 * side length, draws the stem, leaves and an occasional bud, then passes the canvas to Head, which
 * covers the stem's upper end, and to Pot. One random source runs through all the steps, so
 * adding, removing or moving a draw changes what is painted after it. The outline comes last, once
 * the whole shape stands.
 */
#include "tools/bucketgen/FlowerPainter.h"

#include <algorithm>

#include "tools/bucketgen/Polar.h"
#include "tools/bucketgen/SeasonColours.h"

namespace tv {

PixelCanvas FlowerPainter::Paint(const CalendarDay& day, Prng& rng) {
    const int side = 18 + 2 * rng.Below(4);                               // 18 .. 24
    PixelCanvas canvas(side, std::min(32, side + 2 + 2 * rng.Below(2)));  // room for the stem
    const SeasonColours season(day.Month());
    const int cx = side / 2 - rng.Below(2);
    const int ring = side / 5;
    const int petal = side >= 22 ? 3 : 2;
    // The extra 1 keeps the petals out of row 0: side 22 gives 4 + 3 + 1 = 8, and petals reaching
    // 7 rows up stop at row 1.
    const int cy = ring + petal + 1;
    const int potTop = canvas.Height() - 5 - rng.Below(2);

    const int stem = canvas.Colour(season.DarkLeaf(rng));
    const int leaf = canvas.Colour(season.Leaf(rng));
    canvas.Rect(cx, cy, cx, potTop, stem);
    // One row below the midpoint between the lowest petal row and the pot: side 22 with potTop 19
    // gives (8 + 4 + 3 + 19) / 2 + 1 = 18.
    const int leafY = (cy + ring + petal + potTop) / 2 + 1;
    const int length = 2 + rng.Below(2) + (side >= 22);
    Leaf(canvas, cx - 1, leafY, -1, length, leaf);
    Leaf(canvas, cx + 1, leafY - 1 + rng.Below(3), +1, length, leaf);
    // A bud on a side stem now and then, so not every flower stands alone.
    if (rng.Percent(40)) {
        const int dir = rng.Percent(50) ? -1 : 1;
        // Two columns beyond the petals' reach, so a bud of radius 1 does not overlap the head.
        const int bx = cx + dir * (ring + petal + 2), by = cy + ring + 1;
        canvas.Rect(bx, by, bx, leafY - 2, stem);
        canvas.Rect(std::min(bx, cx), leafY - 2, std::max(bx, cx), leafY - 2, stem);
        canvas.Disc(bx, by, 1, canvas.Colour(season.Petals(rng).first));
    }
    Head(canvas, rng, cx, cy, ring, petal, day);
    Pot(canvas, rng, cx, potTop);
    canvas.Outline(canvas.Colour(SeasonColours::Outline(rng)));
    return canvas;
}

void FlowerPainter::Head(PixelCanvas& canvas, Prng& rng, int cx, int cy, int ring, int petal,
                         const CalendarDay& day) {
    const SeasonColours season(day.Month());
    const auto [outer, inner] = season.Petals(rng);
    const int outerIndex = canvas.Colour(outer), innerIndex = canvas.Colour(inner);
    static constexpr int kPetalCounts[] = {5, 6, 8};
    const int petals = kPetalCounts[rng.Below(3)];
    // The turn stays below one petal's spacing, in steps of 3 degrees: 5 petals are 72 apart and
    // turn by 0 to 69.
    const int turn = 3 * rng.Below(120 / petals);
    // Even counts alternate two shades so each petal stands out; odd ones get a pale streak.
    for (int k = 0; k < petals; ++k) {
        const int a = turn + k * 360 / petals;
        const bool pale = petals % 2 == 0 && k % 2 == 1;
        canvas.Disc(cx + Polar::X(ring, a), cy + Polar::Y(ring, a), petal,
                    pale ? innerIndex : outerIndex);
    }
    // The streaks need their own pass after the petals, or a neighbouring petal drawn later could
    // cover them.
    if (petals % 2 == 1)
        for (int k = 0; k < petals; ++k) {
            const int a = turn + k * 360 / petals;
            canvas.Set(cx + Polar::X(ring + 1, a), cy + Polar::Y(ring + 1, a), innerIndex);
            canvas.Set(cx + Polar::X(ring, a), cy + Polar::Y(ring, a), innerIndex);
        }
    static constexpr std::uint32_t kHearts[] = {0xf6c23a, 0x8a5a2b, 0xf08a2a, 0x5a3a2a};
    const std::uint32_t heart = kHearts[rng.Below(4)];
    // Each cast keeps the low byte, so 0xf6c23a splits into 246, 194 and 58.
    const int heartIndex =
        canvas.Colour({static_cast<std::uint8_t>(heart >> 16),
                       static_cast<std::uint8_t>(heart >> 8), static_cast<std::uint8_t>(heart)});
    canvas.Disc(cx, cy, std::max(1, ring - 2), heartIndex);
    canvas.Set(cx - 1, cy - 1, canvas.Colour({250, 228, 150}));
}

void FlowerPainter::Pot(PixelCanvas& canvas, Prng& rng, int cx, int top) {
    const int bottom = canvas.Height() - 2;
    if (rng.Percent(35)) {
        // A tuft of grass instead of a pot: blades of two greens.
        const int grass = canvas.Colour({92, 168, 70}), dark = canvas.Colour({52, 120, 52});
        for (int x = cx - 5; x <= cx + 5; ++x) {
            const int h = 1 + rng.Below(3);
            canvas.Rect(x, bottom - h, x, bottom, (x + h) % 2 ? grass : dark);
        }
        return;
    }
    static constexpr Rgb kPots[][2] = {{{198, 98, 60}, {226, 140, 92}},
                                       {{70, 110, 170}, {120, 160, 210}},
                                       {{160, 90, 150}, {200, 140, 190}}};
    const auto& pot = kPots[rng.Below(3)];
    const int body = canvas.Colour(pot[0]), rim = canvas.Colour(pot[1]);
    const int half = 3 + rng.Below(2);
    canvas.Rect(cx - half - 1, top, cx + half + 1, top + 1, rim);
    for (int y = top + 2; y <= bottom; ++y) {
        // The body narrows by one column on each side every two rows, so only the taller pot, with
        // three body rows, shows a taper.
        const int inset = (y - top - 2) / 2;
        canvas.Rect(cx - half + inset, y, cx + half - inset, y, body);
    }
}

void FlowerPainter::Leaf(PixelCanvas& canvas, int x, int y, int dir, int length, int colour) {
    // A leaf rises away from the stem: a thick base thinning to a point.
    for (int i = 0; i < length; ++i) {
        // Halving i lifts the leaf one row every two columns: length 4 rises by 0, 0, 1, 1. The
        // last column lacks the second pixel, which makes the point.
        canvas.Set(x + dir * i, y - i / 2, colour);
        if (i < length - 1) canvas.Set(x + dir * i, y - i / 2 + 1, colour);
    }
}

}  // namespace tv
