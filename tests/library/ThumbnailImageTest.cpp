// Thumbnails are scaled down for the menus by whole pixels: no side over the limit, the aspect
// kept, and every pixel one of the picture's own, taken from under its centre.
#include "library/ThumbnailImage.h"

#include <gtest/gtest.h>

#include <set>

namespace tv {
namespace {

Rgba8 CellColour(int column, int row) {
    return {std::uint8_t(40 + column * 50), std::uint8_t(30 + row * 60), 90, 255};
}

// A board-like picture of 4 x 4 flat cells.
Bitmap Cells(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.SetPixel(x, y, CellColour(x * 4 / width, y * 4 / height));
    return b;
}

TEST(ThumbnailImage, ScalesDownToTheLimitKeepingTheAspect) {
    const struct {
        int w, h, outW, outH;
    } cases[] = {
        {1080, 1594, 271, 400},  // a phone's board area
        {540, 796, 271, 400},   {1080, 1080, 400, 400}, {400, 400, 400, 400}, {401, 300, 400, 299},
        {300, 200, 300, 200},   {4096, 3, 400, 1},      {3, 4096, 1, 400},
    };
    for (const auto& c : cases) {
        const Bitmap out = ThumbnailImage::Downscale(Bitmap(c.w, c.h));
        EXPECT_EQ(out.Width(), c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(out.Height(), c.outH) << c.w << "x" << c.h;
    }
}

TEST(ThumbnailImage, KeepsEveryCellInItsOwnColourWithoutBlending) {
    const Bitmap source = Cells(1080, 1594);
    const Bitmap out = ThumbnailImage::Downscale(source);
    std::set<std::uint32_t> own;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const Rgba8 c = CellColour(column, row);
            own.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
            const int x = (2 * column + 1) * out.Width() / 8, y = (2 * row + 1) * out.Height() / 8;
            EXPECT_EQ(out.GetPixel(x, y), c) << "cell " << column << "," << row;
        }
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            const Rgba8 p = out.GetPixel(x, y);
            ASSERT_TRUE(own.count(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b))
                << "pixel " << x << "," << y << " is a blend";
        }
}

}  // namespace
}  // namespace tv
