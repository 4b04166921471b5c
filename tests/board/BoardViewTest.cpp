// How the board is drawn: cells one by one while they are big enough to show a number or a
// border, one picture of the faces when they are smaller; the picture follows every change.
#include <gtest/gtest.h>

#include "board/BoardTestScreen.h"
#include "board/CellPainter.h"
#include "engine/world/Camera.h"
#include "engine/world/DynamicPicture.h"
#include "engine/world/SpriteRenderer.h"

namespace tv::test {
namespace {

Bitmap Big(int side) {
    Bitmap b(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) b.SetPixel(x, y, {uint8_t(x * 2), 90, 200, 255});
    b.SetPixel(3, side - 1 - 2, {});  // a hole at (3, 2)
    return b;
}

TEST(BoardView, SmallCellsAreDrawnAsOnePictureThatFollowsTheFaces) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Big(120), "Level30");  // 960 / (2 x 135) = 3.6 pixels a cell
    const BoardView& view = screen.game().View();
    ASSERT_TRUE(view.ShowsPicture());
    EXPECT_FALSE(view.Layer()->IsEnabled());
    const DynamicPicture& pic = *view.Picture();
    Pixel& c = screen.cell(5, 7);
    // The picture holds 8-bit colours: equal to the face within rounding.
    auto same = [](Color a, Color b) { return Color::DistanceSq(a, b) < 1e-4; };
    EXPECT_TRUE(same(pic.GetPixel(5, 7), c.FaceColor()));
    c.Fill();
    EXPECT_TRUE(same(pic.GetPixel(5, 7), c.PixelColor()));
    c.gameObject()->SetActive(false);
    EXPECT_EQ(pic.GetPixel(5, 7).a, 0) << "a hidden cell leaves a gap";
    c.gameObject()->SetActive(true);
    EXPECT_TRUE(same(pic.GetPixel(5, 7), c.PixelColor()));
    EXPECT_EQ(pic.GetPixel(3, 2).a, 0) << "holes stay transparent";

    // Zoomed in, the cells are drawn themselves again.
    screen.camera().orthographicSize = 30;
    app.Frames(1);
    EXPECT_FALSE(view.ShowsPicture());
    EXPECT_TRUE(view.Layer()->IsEnabled());
}

}  // namespace
}  // namespace tv::test
