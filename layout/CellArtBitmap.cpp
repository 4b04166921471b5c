/*
 * Draws a text grid as a bitmap of rounded cells. Make sizes the picture and asks the palette for
 * each character's colour, PaintCell fills one cell's square, and Coverage gives each texel's
 * share of the shape, which becomes its alpha.
 */
#include "layout/CellArtBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tv {

namespace {

// How much of the texel centred at (x, y) a rounded square of side `side` with its lower
// corner at the origin covers, from its signed distance with a one-texel soft edge.
float Coverage(float x, float y, float side, float radius) {
    // Folds the point into one quadrant and measures from the square shrunk by radius. With side
    // 56 and radius 14, the corner texel (0.5, 0.5) lies about 5.1 outside and gets 0, while (0.5,
    // 28.5) lies 0.5 inside and gets 1.
    const float half = side * 0.5f;
    const float qx = std::fabs(x - half) - (half - radius);
    const float qy = std::fabs(y - half) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float inside = std::min(std::max(qx, qy), 0.0f);
    const float distance = outside + inside - radius;
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

void PaintCell(Bitmap& out, int left, int top, Rgba8 colour, const CellArtBitmap::Style& s) {
    for (int y = 0; y < s.cell; ++y) {
        for (int x = 0; x < s.cell; ++x) {
            const float cover = Coverage(x + 0.5f, y + 0.5f, float(s.cell), s.radius);
            if (cover <= 0) continue;
            Rgba8 p = colour;
            // Only alpha is scaled; the colour stays unmultiplied.
            p.a = static_cast<std::uint8_t>(std::lround(colour.a * cover));
            out.SetPixel(left + x, top + y, p);
        }
    }
}

}  // namespace

Bitmap CellArtBitmap::Make(std::span<const std::string_view> rows, const Palette& colourOf,
                           Style style) {
    if (rows.empty() || rows.front().empty()) return {};
    const int columns = int(rows.front().size());
    const int gap = style.pitch - style.cell;
    // The last cell has no gap after it: three columns at pitch 64 and cell 56 give 3 * 64 - 8 =
    // 184 texels.
    Bitmap out(columns * style.pitch - gap, int(rows.size()) * style.pitch - gap);
    for (size_t row = 0; row < rows.size(); ++row) {
        // The first row sets the width; a shorter row leaves its missing cells unpainted and a
        // longer one is cut off.
        for (int column = 0; column < columns && column < int(rows[row].size()); ++column) {
            if (std::optional<Rgba8> colour = colourOf(rows[row][size_t(column)]))
                PaintCell(out, column * style.pitch, int(row) * style.pitch, *colour, style);
        }
    }
    return out;
}

}  // namespace tv
