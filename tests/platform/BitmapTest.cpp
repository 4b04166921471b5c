#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <utility>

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

// A level's picture is held by every copy of its buttons, the level on its way to the board
// and the board; copies share one set of pixels, and a write must never show in another copy.
TEST(Bitmap, CopiesSharePixelsUntilOneOfThemWrites) {
    Bitmap original(2, 2);
    original.SetPixel(0, 0, {1, 2, 3, 4});
    Bitmap copy = original;
    const Bitmap reader = original;
    EXPECT_TRUE(copy.SharesPixelsWith(original));
    EXPECT_EQ(std::as_const(copy).Data(), original.Bytes().data()) << "reading copies nothing";

    copy.SetPixel(1, 1, {9, 9, 9, 9});
    EXPECT_FALSE(copy.SharesPixelsWith(original));
    EXPECT_EQ(original.GetPixel(1, 1), (Rgba8{0, 0, 0, 0})) << "the write stays in its copy";
    EXPECT_EQ(reader.GetPixel(1, 1), (Rgba8{0, 0, 0, 0}));
    EXPECT_EQ(copy.GetPixel(0, 0), (Rgba8{1, 2, 3, 4}));
    EXPECT_TRUE(reader.SharesPixelsWith(original));

    // Writing through Data() detaches as SetPixel does; equality compares pixels, not sharing.
    Bitmap other = reader;
    other.Data()[0] = 1;
    EXPECT_EQ(other, reader);
    other.Data()[1] = 7;
    EXPECT_NE(other, reader);
    EXPECT_EQ(reader.GetPixel(0, 0), (Rgba8{1, 2, 3, 4}));
    EXPECT_EQ(Bitmap(), Bitmap());
    EXPECT_TRUE(Bitmap().Bytes().empty());
}

}  // namespace
}  // namespace tv
