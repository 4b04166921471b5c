// A level's capture is the whole board area; its tiles show only where the board lies in it.
// The rectangle is worked out from the file and the board's size, so it is checked here
// against real captures of boards of every aspect, and against the tile that shows it.
#include <gtest/gtest.h>

#include <cmath>

#include "library/ThumbnailBounds.h"
#include "library/ThumbnailFixture.h"
#include "library/ThumbnailImage.h"

namespace tv::test {
namespace {

class ThumbnailBoundsTest : public ThumbnailFixture {
protected:
    static Bitmap Solid(int w, int h) {
        Bitmap picture(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) picture.SetPixel(x, y, Rgba8{200, 60, 40, 255});
        return picture;
    }
    static bool Backdrop(const Bitmap& file, int x, int y) {
        const std::uint8_t* p = file.Data() + std::size_t(y) * file.Stride() + std::size_t(x) * 4;
        const Color c = Color::FromBytes(p[0], p[1], p[2]);
        return std::fabs(c.r - kBackdrop.r) + std::fabs(c.g - kBackdrop.g) +
                   std::fabs(c.b - kBackdrop.b) <
               0.02f;
    }
};

struct Board {
    int w, h;
};

TEST_F(ThumbnailBoundsTest, TheRectangleHoldsTheBoardAndNothingElseAtEveryAspect) {
    for (const Board board : {Board{30, 30}, Board{12, 40}, Board{48, 16}, Board{5, 64}}) {
        SCOPED_TRACE(std::to_string(board.w) + " x " + std::to_string(board.h));
        const std::string level = "Level" + std::to_string(board.w) + "x" + std::to_string(board.h);
        OpenPicture(level, Solid(board.w, board.h));
        BuildMenu();
        GameObject* tile = AddButton(gm().LevelButtonContainer, level);
        Fill(3);
        LeaveAndWait();

        const Bitmap file = ReadPng(level + ".png");
        ASSERT_FALSE(file.Empty());
        const ThumbnailBounds::Box box =
            ThumbnailBounds::PictureIn(file.Width(), file.Height(), board.w, board.h);
        ASSERT_GT(box.w, 0);
        ASSERT_LT(box.w * box.h, file.Width() * file.Height()) << "the board is not the area";
        // A cell's width from the file; every edge of the box lies within a pixel of a cell's.
        const float cell = float(box.w) / float(board.w);
        EXPECT_NEAR(float(box.h) / float(board.h), cell, 1.0f);
        const int midX = box.x + box.w / 2, midY = box.y + box.h / 2;
        const int in = 1, out = 2;
        // Just inside every edge: the board; just outside, where the file goes on: backdrop.
        EXPECT_FALSE(Backdrop(file, box.x + in, midY));
        EXPECT_FALSE(Backdrop(file, box.x + box.w - 1 - in, midY));
        EXPECT_FALSE(Backdrop(file, midX, box.y + in));
        EXPECT_FALSE(Backdrop(file, midX, box.y + box.h - 1 - in));
        // A board as wide as the window reaches the file's sides.
        if (box.x >= out) {
            EXPECT_TRUE(Backdrop(file, box.x - out, midY));
        }
        if (box.x + box.w + out <= file.Width()) {
            EXPECT_TRUE(Backdrop(file, box.x + box.w - 1 + out, midY));
        }
        EXPECT_TRUE(Backdrop(file, midX, box.y - out));
        EXPECT_TRUE(Backdrop(file, midX, box.y + box.h - 1 + out));

        // The tile's picture is that rectangle, scaled to the tile, its aspect kept.
        const Sprite& shown = SpriteOf(tile);
        ASSERT_TRUE(shown.IsValid());
        EXPECT_NEAR(float(shown.pixelSize.w) / float(shown.pixelSize.h),
                    float(board.w) / float(board.h), 0.05f * float(board.w) / float(board.h));
        EXPECT_EQ(std::max(shown.pixelSize.w, shown.pixelSize.h),
                  std::min(ThumbnailImage::kMaxSide, std::max(box.w, box.h)));
    }
}

TEST(ThumbnailBoundsRule, WholeWithoutABoardAndScaledWithTheFile) {
    const ThumbnailBounds::Box whole{0, 0, 540, 796};
    EXPECT_EQ(ThumbnailBounds::PictureIn(540, 796, 0, 0), whole);
    EXPECT_EQ(ThumbnailBounds::PictureIn(540, 796, 30, 0), whole);
    // Half the file, half the rectangle (to a pixel): a file decoded smaller cuts alike.
    const ThumbnailBounds::Box full = ThumbnailBounds::PictureIn(1080, 1593, 30, 40);
    const ThumbnailBounds::Box half = ThumbnailBounds::PictureIn(540, 796, 30, 40);
    EXPECT_NEAR(half.x * 2, full.x, 2);
    EXPECT_NEAR(half.y * 2, full.y, 2);
    EXPECT_NEAR(half.w * 2, full.w, 2);
    EXPECT_NEAR(half.h * 2, full.h, 2);
    // A board wider than a narrow window is cut at the file's edges.
    const ThumbnailBounds::Box narrow = ThumbnailBounds::PictureIn(100, 1593, 200, 20);
    EXPECT_EQ(narrow.x, 0);
    EXPECT_EQ(narrow.w, 100);
}

}  // namespace
}  // namespace tv::test
