// The level-complete card covers the screen's lower part: the finished picture glides to lie
// whole above it, whatever the board's aspect, and a new level opens with the usual framing.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/PanZoom.h"
#include "engine/world/Camera.h"
#include "layout/board/CompletePanel.h"
#include "library/ThumbnailFixture.h"

namespace tv::test {
namespace {

class CompletionCardTest : public ThumbnailFixture {
protected:
    static Bitmap Stripes(int w, int h) {
        Bitmap picture(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.SetPixel(x, y,
                                 (x + y) % 2 ? Rgba8{200, 60, 40, 255} : Rgba8{40, 90, 200, 255});
        return picture;
    }
    // The board's corners on the screen (bottom-left pixels).
    static Rect BoardOnScreen() {
        const Camera* cam = Game::Instance->camera.Get();
        const Vec3 low = cam->WorldToScreenPoint({0, 0, 0});
        const Vec3 high = cam->WorldToScreenPoint(
            {float(Game::Instance->width), float(Game::Instance->height), 0});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

struct Board {
    int w, h;
};

TEST_F(CompletionCardTest, TheFinishedPictureLiesWholeAboveTheCard) {
    for (const Board board : {Board{12, 40}, Board{30, 30}, Board{48, 16}}) {
        SCOPED_TRACE(std::to_string(board.w) + " x " + std::to_string(board.h));
        OpenPicture("Level" + std::to_string(board.w) + "x" + std::to_string(board.h),
                    Stripes(board.w, board.h));
        Fill(board.w * board.h);
        app.Wait(3);
        ASSERT_TRUE(gm().LevelCompletePanel->ActiveInHierarchy());
        const float cardTop = (24 + CompletePanel::kHeight) * 0.5f;  // 540 x 960: half scale
        const Rect shown = BoardOnScreen();
        EXPECT_GE(shown.y, cardTop - 1) << "nothing under the card";
        EXPECT_LE(shown.yMax(), 960 + 0.5f);
        EXPECT_GE(shown.x, -0.5f);
        EXPECT_LE(shown.xMax(), 540 + 0.5f);
        // As large as the usual framing shows it, unless the band above the card is too low.
        const float home = 960 / (2 * PanZoom::BoardFraming(board.w, board.h).size);
        EXPECT_GE(shown.h, std::min(home * float(board.h), 960 - cardTop - 16) - 1);
    }
}

}  // namespace
}  // namespace tv::test
