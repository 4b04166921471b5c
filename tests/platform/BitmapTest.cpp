#include "platform/Bitmap.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// The board numbers rows from the bottom while files store the top row first; mixing the two
// up flips every level upside down, so both views are pinned against the raw bytes.
TEST(Bitmap, TopAndBottomViewsAddressTheSameBytes) {
    Bitmap image(3, 2);
    image.SetPixel(1, 0, {10, 20, 30, 40});            // top row
    image.SetPixelFromBottom(2, 0, {50, 60, 70, 80});  // bottom row

    const std::size_t topRow = 0;
    const std::size_t bottomRow = image.Stride();
    EXPECT_EQ(image.Bytes()[topRow + 1 * 4 + 0], 10);
    EXPECT_EQ(image.Bytes()[topRow + 1 * 4 + 3], 40);
    EXPECT_EQ(image.Bytes()[bottomRow + 2 * 4 + 0], 50);
    EXPECT_EQ(image.Bytes()[bottomRow + 2 * 4 + 3], 80);

    EXPECT_EQ(image.PixelFromBottom(1, 1), (Rgba8{10, 20, 30, 40}));
    EXPECT_EQ(image.GetPixel(2, 1), (Rgba8{50, 60, 70, 80}));
    EXPECT_EQ(image.GetPixel(0, 0), (Rgba8{0, 0, 0, 0}));
}

}  // namespace
}  // namespace tv
