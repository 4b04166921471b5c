/*
 * Recognises four fixed dates and paints a picture for each. Of turns a date into a holiday or
 * nothing, and Paint sends that holiday to one of four painters, each of which builds its own
 * canvas and returns it finished. The random source varies sizes, colours and small details, while
 * the basic shapes come from fixed formulas. Within a painter later shapes cover earlier ones, so
 * the order of drawing matters.
 */
#include "tools/bucketgen/HolidayPainter.h"

#include <cstdlib>

#include "tools/bucketgen/Polar.h"

namespace tv {

std::optional<Holiday> HolidayPainter::Of(const CalendarDay& day) {
    if (day.Month() == 1 && day.Day() == 1) return Holiday::NewYear;
    if (day.Month() == 2 && day.Day() == 14) return Holiday::Valentine;
    if (day.Month() == 10 && day.Day() == 31) return Holiday::Halloween;
    if (day.Month() == 12 && day.Day() == 25) return Holiday::Christmas;
    return std::nullopt;
}

PixelCanvas HolidayPainter::Paint(Holiday holiday, Prng& rng) {
    switch (holiday) {
        case Holiday::NewYear:
            return Fireworks(rng);
        case Holiday::Valentine:
            return Heart(rng);
        case Holiday::Halloween:
            return Pumpkin(rng);
        case Holiday::Christmas:
            // Christmas leaves the switch, so the function ends in a return whatever the value.
            break;
    }
    return Tree(rng);
}

PixelCanvas HolidayPainter::Fireworks(Prng& rng) {
    const int w = 24 + 2 * rng.Below(3), h = 20 + 2 * rng.Below(3);
    PixelCanvas canvas(w, h);
    canvas.Fill(canvas.Colour({22, 26, 60}));
    static constexpr Rgb kBursts[] = {
        {240, 80, 110}, {250, 200, 70}, {90, 200, 240}, {150, 230, 110}};
    const int first = rng.Below(4);
    for (int b = 0; b < 3; ++b) {
        // Stepping from a random start modulo 4 gives the three bursts different colours: a start
        // of 3 picks 3, 0 and 1.
        const int colour = canvas.Colour(kBursts[(first + b) % 4]);
        const int cx = 4 + b * (w - 8) / 2 + rng.Range(-1, 1), cy = rng.Range(4, h / 2 - 1);
        // Streaks at multiples of 90 degrees run to the full radius and the diagonal ones stop one
        // step short: radius 3 gives steps 2 and 3 against step 2 alone.
        const int radius = rng.Range(3, 4);
        // Eight streaks from the centre, the long ones on the diagonals alternating.
        for (int a = 0; a < 360; a += 45)
            for (int r = 2; r <= radius - (a % 90 == 0 ? 0 : 1); ++r)
                canvas.Set(cx + Polar::X(r, a), cy + Polar::Y(r, a), colour);
        // The streaks begin at step 2, so the centre needs a pixel of its own.
        canvas.Set(cx, cy, colour);
    }
    // The town's roofs against the sky, with lit windows.
    const int town = canvas.Colour({78, 62, 104}), lit = canvas.Colour({248, 214, 110});
    // Houses stand side by side, and x moves on by each one's width. The last may extend past w,
    // so the canvas calls must tolerate columns beyond the edge.
    for (int x = 0; x < w;) {
        const int width = rng.Range(3, 5), top = h - rng.Range(3, 7);
        canvas.Rect(x, top, x + width - 1, h - 1, town);
        // Windows take every second row and stay between the outer wall columns: a house 5 wide
        // lights one of x + 1 to x + 3.
        for (int y = top + 1; y < h - 1; y += 2)
            if (rng.Percent(55)) canvas.Set(x + 1 + rng.Below(std::max(1, width - 2)), y, lit);
        x += width;
    }
    return canvas;
}

PixelCanvas HolidayPainter::Heart(Prng& rng) {
    const int side = 18 + 2 * rng.Below(3);
    PixelCanvas canvas(side, side);
    static constexpr Rgb kReds[][2] = {{{214, 48, 72}, {246, 130, 150}},
                                       {{232, 80, 130}, {250, 170, 200}}};
    const auto& red = kReds[rng.Below(2)];
    const int body = canvas.Colour(red[0]), shine = canvas.Colour(red[1]);
    const long s = side / 2 - 3;
    const int cx = side / 2, cy = side / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // (x² + y² − 1)³ ≤ x² y³, the heart curve, in doubled pixel units scaled by s.
            const long X = 2 * x - (side - 1), Y = 2 * (cy - y) + 3;
            // With x = X / 2s and y = Y / 2s, clearing the fractions leaves the factor 2s on the
            // right. Where Y is negative the right side is too, so the lower half narrows to a
            // tip. At side 22 the largest r is 810, whose cube still fits a 32-bit long.
            const long r = X * X + Y * Y - 4 * s * s;
            if (r * r * r <= X * X * Y * Y * Y * 2 * s) canvas.Set(x, y, body);
        }
    canvas.Disc(cx - side / 4, cy - side / 6, 1, shine);
    canvas.Set(cx - side / 4 - 2, cy - side / 6 + 2, shine);
    canvas.Outline(canvas.Colour({60, 20, 40}));
    // Sparkles round it.
    const int sparkle = canvas.Colour({250, 214, 90});
    for (int i = 0; i < 3; ++i) {
        const int x = rng.Percent(50) ? rng.Range(0, 2) : rng.Range(side - 3, side - 1);
        const int y = rng.Range(0, side - 1);
        // Sparkles come after the outline, so they get no rim. One that lands on the heart or its
        // rim is dropped rather than moved, so fewer than three may appear.
        if (canvas.At(x, y) == PixelCanvas::kTransparent) canvas.Set(x, y, sparkle);
    }
    return canvas;
}

PixelCanvas HolidayPainter::Pumpkin(Prng& rng) {
    const int side = 20 + 2 * rng.Below(2);
    PixelCanvas canvas(side, side);
    const int orange = canvas.Colour({240, 132, 36}), rib = canvas.Colour({196, 90, 26});
    const int glow = canvas.Colour({250, 210, 80}), stem = canvas.Colour({96, 120, 50});
    const int cx = side / 2, cy = side / 2 + 2;
    const int rx = side / 2 - 1, ry = side / 2 - 4;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const long dx = 2 * x - (side - 1), dy = 2 * (y - cy);
            // This is the ellipse test multiplied out to stay in whole numbers; the 4 makes up for
            // dx and dy being doubled.
            if (dx * dx * ry * ry + dy * dy * rx * rx <= 4L * rx * rx * ry * ry) {
                // One rib column falls on each side: side 20 has rx 9, so ribX 4 marks columns 5
                // and 14.
                const int ribX = std::abs(static_cast<int>(dx)) / 2;
                canvas.Set(x, y, ribX == rx / 2 ? rib : orange);
            }
        }
    canvas.Rect(cx - 1, cy - ry - 3, cx, cy - ry, stem);
    canvas.Set(cx + 1, cy - ry - 3, stem);
    // A lantern face: triangle eyes and a toothy grin, glowing.
    const int eyeY = cy - ry / 2, eyeX = side / 4 + 1;
    for (int row = 0; row < 3; ++row)
        for (int x = eyeX - row; x <= eyeX + row; ++x) {
            canvas.Set(x, eyeY + row, glow);
            canvas.Set(side - 1 - x, eyeY + row, glow);
        }
    const int mouthY = cy + ry / 3;
    canvas.Rect(cx - side / 4 - 1, mouthY, cx + side / 4, mouthY + 1, glow);
    // Each tooth fills either the upper or the lower mouth row, so the grin stays open beside it.
    for (int x = cx - side / 4; x <= cx + side / 4; x += 3)
        canvas.Set(x, rng.Percent(50) ? mouthY : mouthY + 1, orange);
    canvas.Outline(canvas.Colour({50, 30, 30}));
    return canvas;
}

PixelCanvas HolidayPainter::Tree(Prng& rng) {
    const int w = 18 + 2 * rng.Below(3), h = 21;
    PixelCanvas canvas(w, h);
    const int green = canvas.Colour({52, 140, 72}), dark = canvas.Colour({30, 96, 56});
    const int trunk = canvas.Colour({120, 76, 44}), star = canvas.Colour({250, 206, 60});
    const int cx = w / 2;
    // Three tiers, each wider than the one above, shaded on the right.
    int end = 0;
    // The step uses the old tier, since start moves before tier does. Tiers cover rows 2 to 5, 4
    // to 9 and 8 to 15, each overlapping the one above by two rows.
    for (int tier = 0, start = 2; tier < 3; start += 2 + 2 * tier, ++tier) {
        const int rows = 4 + 2 * tier;
        for (int r = 0; r < rows; ++r) {
            const int half = 1 + tier + r * 2 / 3;
            canvas.Rect(cx - half, start + r, cx + half - 1, start + r, green);
            canvas.Rect(cx + half / 2, start + r, cx + half - 1, start + r, dark);
        }
        end = start + rows;
    }
    const int top = end;
    canvas.Rect(cx - 1, end, cx, end + 2, trunk);
    canvas.Set(cx - 1, 0, star);
    canvas.Rect(cx - 2, 1, cx + 1, 1, star);
    canvas.Set(cx - 1, 2, star);
    static constexpr Rgb kBaubles[] = {{214, 48, 60}, {70, 130, 220}, {240, 240, 120}};
    for (int i = 0; i < 3; ++i) {
        const int colour = canvas.Colour(kBaubles[i]);
        for (int n = 0; n < 3; ++n) {
            const int x = rng.Range(cx - w / 3, cx + w / 3), y = rng.Range(5, top - 1);
            // Only bare needles take a bauble, so the star, the background and earlier baubles
            // stay intact; a miss is not retried.
            if (canvas.At(x, y) == green || canvas.At(x, y) == dark) canvas.Set(x, y, colour);
        }
    }
    canvas.Outline(canvas.Colour({30, 40, 40}));
    return canvas;
}

}  // namespace tv
