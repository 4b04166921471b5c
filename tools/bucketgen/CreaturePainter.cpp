/*
 * Paints one small creature in the colours of the day's season. Paint fills the body and belly
 * ellipses, lays ears, feet, arms, face and a seasonal ornament over them, and finishes with the
 * outline; later shapes overwrite earlier ones. The random choices all draw from the one Prng, so
 * adding, removing or reordering a draw changes the ones after it.
 */
#include "tools/bucketgen/CreaturePainter.h"

#include "tools/bucketgen/SeasonColours.h"

namespace tv {

// percentOfB must stay within 0 to 100 for the result to fit a byte. 200 and 40 at 40 percent give
// (12000 + 1600) / 100 = 136.
Rgb CreaturePainter::Mix(const Rgb& a, const Rgb& b, int percentOfB) {
    Rgb out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = static_cast<std::uint8_t>((a[i] * (100 - percentOfB) + b[i] * percentOfB) / 100);
    return out;
}

void CreaturePainter::Mirror(PixelCanvas& canvas, int x, int y, int index) {
    canvas.Set(x, y, index);
    canvas.Set(canvas.Width() - 1 - x, y, index);
}

void CreaturePainter::Ears(PixelCanvas& canvas, Prng& rng, int top, int body, int inner) {
    const int w = canvas.Width();
    const int x = w / 4 + rng.Below(2);
    switch (rng.Below(4)) {
        case 0:  // pointed ears
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j <= i / 2 + 1; ++j) Mirror(canvas, x + j - 1, top - 3 + i, body);
            Mirror(canvas, x, top - 1, inner);
            return;
        case 1:  // round ears
            canvas.Disc(x, top - 1, 2, body);
            canvas.Disc(w - 1 - x, top - 1, 2, body);
            Mirror(canvas, x, top - 1, inner);
            return;
        case 2:  // antennae with a bead each
            // i / 3 is 1 only in the last step, so the left stalk rises two rows at x + 1 and
            // leans outwards to x in the third, just under its bead.
            for (int i = 1; i <= 3; ++i) Mirror(canvas, x + 1 - i / 3, top - i + 1, body);
            Mirror(canvas, x, top - 3, inner);
            Mirror(canvas, x - 1, top - 3, inner);
            return;
        default:
            break;
    }
    // Little horns.
    Mirror(canvas, x + 1, top, inner);
    Mirror(canvas, x + 1, top - 1, inner);
    Mirror(canvas, x + 2, top - 2, inner);
}

void CreaturePainter::Face(PixelCanvas& canvas, Prng& rng, int eyeY, int eyeX) {
    const int white = canvas.Colour({236, 240, 244});
    const int pupil = canvas.Colour({40, 34, 52});
    const int tall = rng.Range(2, 3);
    for (int dy = 0; dy < tall; ++dy) {
        Mirror(canvas, eyeX, eyeY + dy, white);
        Mirror(canvas, eyeX + 1, eyeY + dy, white);
    }
    const bool lookUp = rng.Percent(50);
    // eyeX lies in the left half, so eyeX + 1 is the column nearer the middle. In an eye three
    // rows tall the pupil takes the centre row as well.
    Mirror(canvas, eyeX + 1, eyeY + (lookUp ? 0 : tall - 1), pupil);
    if (tall == 3) Mirror(canvas, eyeX + 1, eyeY + 1, pupil);
    const int mid = canvas.Width() / 2;
    const int mouthY = eyeY + tall + 1;
    if (rng.Percent(50)) {
        canvas.Set(mid - 1, mouthY, pupil);  // a smile
        canvas.Set(mid, mouthY, pupil);
        // An even width has two middle columns, mid - 1 and mid; an odd one is centred on mid and
        // needs a third pixel.
        if (canvas.Width() % 2) canvas.Set(mid + 1, mouthY, pupil);
    } else {
        Mirror(canvas, mid - 1, mouthY, pupil);  // an open "w" mouth
        canvas.Set(mid - 2, mouthY - 1, pupil);
        canvas.Set(canvas.Width() - 1 - (mid - 2), mouthY - 1, pupil);
    }
    Mirror(canvas, eyeX - 1, mouthY, canvas.Colour({242, 140, 160}));
}

PixelCanvas CreaturePainter::Paint(const CalendarDay& day, Prng& rng) {
    const int side = 16 + 2 * rng.Below(4);  // 16 .. 22
    PixelCanvas canvas(side, side);
    const SeasonColours season(day.Month());
    const Rgb skin = season.Creature(rng);
    const int body = canvas.Colour(skin);
    const int belly = canvas.Colour(Mix(skin, {255, 244, 230}, 55));
    const int dark = canvas.Colour(Mix(skin, {40, 30, 50}, 40));

    // The body is an ellipse centred between the two middle columns (doubled coordinates keep
    // it exactly symmetric for even sides).
    const int rx = side / 2 - 1 - rng.Below(2), ry = side / 2 - 3 - rng.Below(2);
    // With ry = side / 2 - 3 top comes to 3, and with one less to 5, whatever the side. That
    // leaves rows above for the ears, and row side - 2 for the feet.
    const int cy = side - 3 - ry;
    const int top = cy - ry;
    const auto inEllipse = [&](int x, int y, int ax, int ay) {
        // X is doubled and Y is not, hence the factor 4 below. With side 16 and rx 7, row cy
        // accepts |X| up to 14, which is x from 1 to 14 and leaves a free column on each side.
        const long X = 2 * x - (side - 1), Y = y - cy;
        return X * X * ay * ay + Y * Y * ax * ax * 4 <= 4L * ax * ax * ay * ay;
    };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (inEllipse(x, y, rx, ry)) canvas.Set(x, y, body);
    for (int y = cy; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (inEllipse(x, y, rx / 2 + 1, ry / 2 + 1) && y > cy) canvas.Set(x, y, belly);
    // X is odd for an even side, so no pixel passes the ellipse test at y = top. The first filled
    // row is top + 1, where the ears attach.
    Ears(canvas, rng, top + 1, body, dark);
    const int footX = side / 2 - 2 - rng.Below(2);
    Mirror(canvas, footX, cy + ry + 1, dark);
    Mirror(canvas, footX - 1, cy + ry + 1, dark);
    if (rng.Percent(50)) Mirror(canvas, side / 2 - rx, cy + 1, dark);  // little arms
    const int eyeY = cy - ry / 2 - 1;
    Face(canvas, rng, eyeY, side / 2 - 3 - rng.Below(2));

    if (season.Of() == Season::Winter) {
        const int scarf = canvas.Colour({200, 48, 60});
        // ry / 2 is at least 2 and the eyes are at most 3 tall, so the mouth is no lower than cy +
        // 1 and the scarf does not cover it. The transparency test keeps the scarf within the
        // figure.
        for (int x = 0; x < side; ++x)
            if (canvas.At(x, cy + 2) != PixelCanvas::kTransparent) canvas.Set(x, cy + 2, scarf);
        canvas.Set(side / 2 - 2, cy + 3, scarf);
        canvas.Set(side / 2 - 2, cy + 4, scarf);
    } else if (season.Of() == Season::Spring || season.Of() == Season::Autumn) {
        const int x = side / 2 + 1, y = top;
        const int flower = canvas.Colour(season.Of() == Season::Spring ? season.Petals(rng).first
                                                                       : season.Leaf(rng));
        canvas.Set(x, y - 1, flower);
        canvas.Set(x - 1, y, flower);
        canvas.Set(x + 1, y, flower);
        canvas.Set(x, y + 1, flower);
        canvas.Set(x, y, canvas.Colour({246, 200, 70}));
    }
    // This comes last so that the ears, feet and ornament are already there to be outlined.
    canvas.Outline(canvas.Colour(SeasonColours::Outline(rng)));
    return canvas;
}

}  // namespace tv
