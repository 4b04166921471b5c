/*
 * Shrinks or enlarges a picture to a board's grid by averaging the pixels under each cell. SizeFor
 * picks the grid's size, Spans divides each side of the picture among the cells, and Downscale
 * sums every cell in linear light before encoding it back to sRGB. The spans are computed once and
 * only read by the parallel rows.
 */
#include "creation/PictureGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "creation/OkLab.h"
#include "platform/ParallelFor.h"

namespace tv {

namespace {

// The pixels a cell covers along one side, [first, last): at least one, also when the picture
// is smaller than the grid (its pixels then cover several cells each).
struct Span {
    int first = 0, last = 0;
};

// Neighbouring cells share a boundary, so no pixel is skipped: 10 pixels over 4 cells give 0-2,
// 2-5, 5-7 and 7-10. The product is taken in 64 bits so that large sides cannot overflow it.
std::vector<Span> Spans(int pixels, int cells) {
    std::vector<Span> spans(static_cast<size_t>(cells));
    for (int c = 0; c < cells; ++c) {
        const int first = int(std::int64_t(c) * pixels / cells);
        const int last = int(std::int64_t(c + 1) * pixels / cells);
        // With 2 pixels over 4 cells, cell 0 would be 0-0 and becomes 0-1. The end stays within
        // the picture, since first is always below the pixel count.
        spans[size_t(c)] = {first, std::max(last, first + 1)};
    }
    return spans;
}

struct Sum {
    double r = 0, g = 0, b = 0, weight = 0;
};

}  // namespace

// 4000 x 3000 with a long side of 50 gives 50 x 38 (37.5 rounds up). A 1000 x 3 strip would round
// to 0 and is held at 1. A side of zero or less gives 0 x 0, which Downscale turns into an empty
// bitmap.
PictureGrid::Size PictureGrid::SizeFor(int width, int height, int longSide) {
    if (width <= 0 || height <= 0 || longSide <= 0) return {};
    const bool wide = width >= height;
    const double ratio = wide ? double(height) / width : double(width) / height;
    const int shortSide = std::max(1, int(std::lround(longSide * ratio)));
    return wide ? Size{longSide, shortSide} : Size{shortSide, longSide};
}

Bitmap PictureGrid::Downscale(const Bitmap& picture, int longSide) {
    const Size size = SizeFor(picture.Width(), picture.Height(), longSide);
    if (size.width == 0) return {};
    const std::vector<Span> columns = Spans(picture.Width(), size.width);
    const std::vector<Span> rows = Spans(picture.Height(), size.height);

    Bitmap grid(size.width, size.height);
    std::uint8_t* out = grid.Data();
    const std::uint8_t* in = picture.Data();
    const std::size_t stride = picture.Stride();
    // Each row of cells reads its own rows of pixels and writes its own row of cells.
    ParallelFor(std::size_t(size.height), [&](std::size_t cy) {
        const Span rowSpan = rows[cy];
        for (int cx = 0; cx < size.width; ++cx) {
            const Span colSpan = columns[size_t(cx)];
            Sum s;
            for (int y = rowSpan.first; y < rowSpan.last; ++y) {
                const std::uint8_t* p =
                    in + std::size_t(y) * stride + std::size_t(colSpan.first) * 4;
                for (int x = colSpan.first; x < colSpan.last; ++x, p += 4) {
                    const float w = p[3] * (1.0f / 255);
                    s.r += OkLab::Linear(p[0]) * w;
                    s.g += OkLab::Linear(p[1]) * w;
                    s.b += OkLab::Linear(p[2]) * w;
                    s.weight += w;
                }
            }
            const int area = (rowSpan.last - rowSpan.first) * (colSpan.last - colSpan.first);
            std::uint8_t* cell = out + (cy * size_t(size.width) + size_t(cx)) * 4;
            // In a cell of 2 x 2 pixels, two opaque ones are enough (4 < 4 is false) and one is
            // not (2 < 4). As the area is at least 1, this also keeps a zero weight out of the
            // divisions below.
            if (s.weight * 2 < area) continue;  // stays transparent
            // Divided by the weight, not the area, so transparent pixels do not darken the cell.
            cell[0] = OkLab::Encoded(float(s.r / s.weight));
            cell[1] = OkLab::Encoded(float(s.g / s.weight));
            cell[2] = OkLab::Encoded(float(s.b / s.weight));
            cell[3] = 255;
        }
    });
    return grid;
}

}  // namespace tv
