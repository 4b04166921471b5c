#include "tools/bucketgen/PatternPainter.h"

#include <cstdlib>
#include <vector>

#include "tools/bucketgen/SeasonColours.h"

namespace tv {
namespace {

int IntSqrt(int v) {
    int r = 0;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

}  // namespace

int PatternPainter::Distance(int metric, int a, int b) {
    switch (metric) {
        case 0:
            return IntSqrt(a * a + b * b);  // round
        case 1:
            return a;  // square
        case 2:
            return (a + b) * 3 / 4;  // diamond
        default:
            break;
    }
    return a + b / 3;  // rounded square
}

int PatternPainter::BandColour(const Band& band, int a, int b, int d) {
    switch (band.mode) {
        case 1:
            return b % 2 == 0 ? band.main : band.second;  // spokes
        case 2:
            return b == 0 || a == b ? band.second : band.main;  // cross and diagonals
        case 3:
            return (a + b) % 2 == 0 ? band.main : band.second;  // checks
        case 4:
            return d == band.end ? band.second : band.main;  // edged ring
        default:
            break;
    }
    return band.main;
}

PixelCanvas PatternPainter::Paint(const CalendarDay& day, Prng& rng) {
    const int side = 17 + 2 * rng.Below(8);  // 17 .. 31, odd so there is a centre pixel
    PixelCanvas canvas(side, side);
    const SeasonColours season(day.Month());
    std::vector<Rgb> set = season.PatternSet(rng);
    std::vector<int> colours;
    for (const Rgb& c : set) colours.push_back(canvas.Colour(c));
    const int metric = rng.Below(4);
    const int c = side / 2;
    const int radius = metric == 1 ? c : c - 1;

    // Ring colours go round a shuffled order, so neighbouring rings differ and every colour of
    // the set shows up in a picture of a few rings.
    const int n = static_cast<int>(colours.size());
    std::vector<int> order;
    for (int i = 0; i < n; ++i) order.push_back(i);
    for (int i = n - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)],
                  order[static_cast<std::size_t>(rng.Below(i + 1))]);
    std::vector<Band> bands;
    for (int start = 0, i = 0; start <= radius; ++i) {
        Band band;
        band.end = std::min(radius, start + rng.Range(0, 2) + (start > radius / 2));
        band.main = order[static_cast<std::size_t>(i % n)];
        band.second = order[static_cast<std::size_t>((i + 1 + rng.Below(n - 1)) % n)];
        band.mode = start == 0 ? 0 : rng.Below(5);
        bands.push_back(band);
        start = band.end + 1;
    }
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int dx = std::abs(x - c), dy = std::abs(y - c);
            const int a = std::max(dx, dy), b = std::min(dx, dy);
            const int d = Distance(metric, a, b);
            if (d > radius) continue;
            for (const Band& band : bands)
                if (d <= band.end) {
                    canvas.Set(x, y, colours[static_cast<std::size_t>(BandColour(band, a, b, d))]);
                    break;
                }
        }
    // A few plain rings can leave a colour of the set unused; the centre and a star of points
    // take it, keeping the symmetry, so there are always enough numbers to colour.
    std::vector<bool> used(colours.size(), false);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (std::size_t i = 0; i < colours.size(); ++i)
                used[i] = used[i] || canvas.At(x, y) == colours[i];
    int accents = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (used[i]) continue;
        const int k = ++accents == 1 ? 1 : radius / 2;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {k, 0}, {-k, 0}, {0, k}, {0, -k}})
            canvas.Set(c + dx, c + dy, colours[i]);
    }
    // Round and diamond shapes stand free on a dark rim; a square tile fills its picture.
    if (metric != 1) canvas.Outline(colours[0]);
    return canvas;
}

}  // namespace tv
