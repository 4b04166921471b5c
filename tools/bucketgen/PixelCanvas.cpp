/*
 * Stores one palette index per pixel and turns the result into RGBA at the end. Painters get an
 * index from Colour, then pass it to the drawing calls, which reach the pixels through the bounds
 * check in Set. Finish asks MergedIndices which palette entry each index is shown as and writes
 * that entry's colour. Both are const, so the canvas keeps its unmerged indices and can be drawn
 * on further.
 */
#include "tools/bucketgen/PixelCanvas.h"

#include <algorithm>
#include <set>

namespace tv {

PixelCanvas::PixelCanvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, kTransparent) {}

int PixelCanvas::Colour(Rgb colour) {
    // Near-white would read as the white that stands under transparent pixels; pull it down.
    while (DistanceSquared(colour, {255, 255, 255}) < kMinDistance * kMinDistance)
        for (auto& c : colour) c = static_cast<std::uint8_t>(c - std::min<int>(c, 12));
    // The search comes after the darkening, so pure white and a grey of 243 share one index.
    for (std::size_t i = 0; i < palette_.size(); ++i)
        if (palette_[i] == colour) return static_cast<int>(i);
    palette_.push_back(colour);
    return static_cast<int>(palette_.size() - 1);
}

// The index must come from Colour or be kTransparent, because MergedIndices uses it as a
// subscript.
void PixelCanvas::Set(int x, int y, int index) {
    if (Inside(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = index;
}

// Outside counts as transparent, which lets Outline look at all four neighbours without edge
// checks of its own.
int PixelCanvas::At(int x, int y) const {
    return Inside(x, y) ? pixels_[static_cast<std::size_t>(y) * width_ + x] : kTransparent;
}

void PixelCanvas::Fill(int index) {
    std::fill(pixels_.begin(), pixels_.end(), index);
}

void PixelCanvas::Rect(int x0, int y0, int x1, int y1, int index) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Set(x, y, index);
}

void PixelCanvas::Disc(int cx, int cy, int radius, int index) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius + radius / 2)
                Set(x, y, index);
}

void PixelCanvas::Outline(int index) {
    // Edge pixels are collected first and painted afterwards. Painted at once, they would count as
    // drawn neighbours and the ring would spread across the picture.
    std::vector<std::size_t> edge;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (At(x, y) == kTransparent &&
                (At(x - 1, y) != kTransparent || At(x + 1, y) != kTransparent ||
                 At(x, y - 1) != kTransparent || At(x, y + 1) != kTransparent))
                edge.push_back(static_cast<std::size_t>(y) * width_ + x);
    for (std::size_t i : edge) pixels_[i] = index;
}

int PixelCanvas::DistanceSquared(const Rgb& a, const Rgb& b) {
    int sum = 0;
    for (std::size_t i = 0; i < 3; ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

// Maps every palette index to the one it is shown as: a colour too close to a more used one
// joins it, and while there are too many colours the rarest joins its nearest neighbour.
std::vector<int> PixelCanvas::MergedIndices() const {
    const std::size_t n = palette_.size();
    std::vector<int> uses(n, 0);
    for (int p : pixels_)
        if (p != kTransparent) ++uses[static_cast<std::size_t>(p)];
    // Starts with each colour shown as itself.
    std::vector<int> map(n);
    for (std::size_t i = 0; i < n; ++i) map[i] = static_cast<int>(i);
    // The colours still in play: used by some pixel and not yet joined to another.
    const auto live = [&] {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < n; ++i)
            if (uses[i] > 0 && map[i] == static_cast<int>(i)) out.push_back(i);
        return out;
    };
    const auto join = [&](std::size_t from, std::size_t into) {
        // Redirects every entry that pointed at `from`, so one lookup is enough: if 4 maps to 2
        // and 2 then joins 0, both map to 0.
        for (auto& m : map)
            if (m == static_cast<int>(from)) m = static_cast<int>(into);
        uses[into] += uses[from];
        uses[from] = 0;
    };
    // A join changes the counts and the live list, so the search starts over after each one. It
    // ends because each join removes one live colour.
    for (bool merged = true; merged;) {
        merged = false;
        const auto colours = live();
        for (std::size_t a = 0; a < colours.size() && !merged; ++a)
            for (std::size_t b = a + 1; b < colours.size() && !merged; ++b) {
                const std::size_t i = colours[a], j = colours[b];
                if (DistanceSquared(palette_[i], palette_[j]) >= kMinDistance * kMinDistance)
                    continue;
                // On equal use the earlier palette entry stays.
                uses[i] >= uses[j] ? join(j, i) : join(i, j);
                merged = true;
            }
    }
    for (auto colours = live(); colours.size() > kMaxColours; colours = live()) {
        const std::size_t rare =
            *std::min_element(colours.begin(), colours.end(),
                              [&](std::size_t a, std::size_t b) { return uses[a] < uses[b]; });
        // More than kMaxColours are live here, so a second colour exists to start from when the
        // first is the rare one.
        std::size_t nearest = rare == colours[0] ? colours[1] : colours[0];
        for (std::size_t c : colours)
            if (c != rare && DistanceSquared(palette_[c], palette_[rare]) <
                                 DistanceSquared(palette_[nearest], palette_[rare]))
                nearest = c;
        join(rare, nearest);
    }
    return map;
}

LevelSource PixelCanvas::Finish(const std::string& name) const {
    const std::vector<int> map = MergedIndices();
    LevelSource out;
    out.name = name;
    out.width = width_;
    out.height = height_;
    out.rgba.reserve(pixels_.size() * 4);
    // Counts the colours left after merging, not the palette entries; a blank canvas gives 0.
    std::set<int> shown;
    for (int p : pixels_) {
        if (p == kTransparent) {
            out.rgba.insert(out.rgba.end(), {255, 255, 255, 0});
            continue;
        }
        const int index = map[static_cast<std::size_t>(p)];
        shown.insert(index);
        const Rgb& c = palette_[static_cast<std::size_t>(index)];
        out.rgba.insert(out.rgba.end(), {c[0], c[1], c[2], 255});
    }
    out.colors = static_cast<int>(shown.size());
    return out;
}

}  // namespace tv
