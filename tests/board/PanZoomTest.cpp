// The camera: where it sits for a board, pinch, wheel, pan with its clamp, the pull home,
// the zoom glides and buttons, and the visibility of numbers that follows the zoom.
#include <gtest/gtest.h>

#include <cmath>

#include "board/BoardTestScreen.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace tv::test {
namespace {

Bitmap Solid(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, {200, 40, 40, 255});
    return b;
}

class CameraTest : public ::testing::Test {
protected:
    Vec3 CamPos() const { return screen.camera().gameObject()->Position(); }
    float Size() const { return screen.camera().orthographicSize; }
    void Place(float size, Vec3 pos) {
        screen.camera().orthographicSize = size;
        screen.camera().gameObject()->SetPosition(pos);
    }
    // Middle of the screen, well above the strip, in TestApp's top-left pixels.
    Vec2 Middle() const { return {Screen::Width() * 0.5f, Screen::Height() * 0.4f}; }

    TestApp app;
    BoardTestScreen screen{app};
};

TEST_F(CameraTest, PlacementForEachBoardShape) {
    EXPECT_EQ(screen.panZoom().zoomOutMax, 20) << "set when the camera is created";
    EXPECT_EQ(Size(), 20);
    struct Case {
        int w, h;
        Vec3 pos;
        float size;
    };
    for (Case c : {Case{32, 24, {16, 9.6f, -10}, 47}, Case{24, 32, {12, 12.8f, -10}, 37},
                   Case{16, 16, {8, 6.4f, -10}, 31}}) {
        screen.Open(Solid(c.w, c.h), "Level1");
        PanZoom& pz = screen.panZoom();
        EXPECT_EQ(CamPos(), c.pos) << c.w << "x" << c.h;
        EXPECT_EQ(Size(), c.size) << c.w << "x" << c.h;
        EXPECT_EQ(pz.zoomOutMax, c.size);
        EXPECT_EQ(pz.camStartPos, c.pos);
        EXPECT_EQ(pz.TextOpacity, 0);
        EXPECT_EQ(pz.MaxPosX, float(c.w));
        EXPECT_EQ(pz.MaxPosY, float(c.h));
        screen.Leave();
    }
    // The editor's grids lie about the origin: the camera pans within the grid it frames.
    struct Editor {
        void (PanZoom::*place)();
        float size;
        float half;
    };
    for (Editor e : {Editor{&PanZoom::Gen16x16, 20, 8}, Editor{&PanZoom::Gen32x32, 40, 16},
                     Editor{&PanZoom::Gen64x64, 75, 32}}) {
        (screen.panZoom().*e.place)();
        EXPECT_EQ(CamPos(), (Vec3{0, 0, -10}));
        EXPECT_EQ(Size(), e.size);
        PanZoom& pz = screen.panZoom();
        EXPECT_EQ(pz.MinPosX, -e.half);
        EXPECT_EQ(pz.MaxPosX, e.half);
        EXPECT_EQ(pz.MinPosY, -e.half);
        EXPECT_EQ(pz.MaxPosY, e.half);
    }
}

TEST_F(CameraTest, WheelAndPinchZoomByTheirFactorsAndDriveTextOpacity) {
    screen.Open(Solid(16, 16), "Level1");  // zoomOutMax 31
    const float notch = PanZoom::kWheelNotchScale;
    app.Wheel(2, Middle().x, Middle().y);  // two notches: the size shrinks by a share twice
    EXPECT_NEAR(Size(), 31 * notch * notch, 1e-3);
    EXPECT_NEAR(screen.panZoom().TextOpacity, 1 - Size() / 31, 1e-6);
    // Spreading two fingers by 200 pixels zooms in by 200 x 0.05 in all.
    const float beforePinch = Size();
    app.Pinch(Middle().x, Middle().y, 100, 300);
    EXPECT_NEAR(Size(), beforePinch - 10, 1e-3);
    // Zoom never leaves [zoomOutMin, zoomOutMax].
    app.Wheel(-100, Middle().x, Middle().y);
    EXPECT_EQ(Size(), 31);
    app.Wheel(100, Middle().x, Middle().y);
    EXPECT_EQ(Size(), 1);
}

TEST_F(CameraTest, TheWheelZoomsByAShareOfTheSizeAroundTheCursor) {
    screen.Open(Solid(16, 16), "Level1");
    // From the whole board to numbers a finger reads (a size of 6: 80 pixels a cell) within a
    // dozen notches, each the same share of what is left.
    int notches = 0;
    while (Size() > 6 && notches < 100) {
        const float before = Size();
        app.Wheel(1, Middle().x, Middle().y);
        EXPECT_NEAR(Size() / before, PanZoom::kWheelNotchScale, 1e-4) << notches;
        ++notches;
    }
    EXPECT_LE(notches, 12);

    // The board point under the cursor stays under it, in and out, off the centre too.
    for (const Vec2 at : {Vec2{140, 300}, Vec2{420, 620}, Middle()}) {
        for (const float turn : {1.0f, -1.0f, 3.0f}) {
            Place(8, {8, 8, -10});
            const Vec2 bottomLeft{at.x, float(Screen::Height()) - at.y};
            const Vec3 before =
                screen.camera().ScreenToWorldPoint({bottomLeft.x, bottomLeft.y, 10});
            app.Wheel(turn, at.x, at.y);
            const Vec3 after = screen.camera().ScreenToWorldPoint({bottomLeft.x, bottomLeft.y, 10});
            EXPECT_NEAR(after.x, before.x, 1e-3) << at.x << "," << at.y << " turn " << turn;
            EXPECT_NEAR(after.y, before.y, 1e-3) << at.x << "," << at.y << " turn " << turn;
        }
    }
    // Near an edge the camera keeps within the board, as a pan does.
    Place(3, {1, 1, -10});
    app.Wheel(-1, 20, 940);
    EXPECT_GE(CamPos().x, 0);
    EXPECT_GE(CamPos().y, 0);
}

TEST_F(CameraTest, PinchWithAFingerInTheStripDoesNotZoom) {
    screen.Open(Solid(16, 16), "Level1");
    const float before = Size();
    // Bottom-left pixels: finger 1 stays inside the lowest 17 %.
    const Vec2 up{200, Screen::Height() * 0.5f}, low{340, Screen::Height() * 0.1f};
    Input::FingerDown(0, up);
    Input::FingerDown(1, low);
    app.Frames(1);
    for (int i = 1; i <= 10; ++i) {
        Input::FingerMove(0, {up.x - 10.0f * i, up.y});
        Input::FingerMove(1, {low.x + 10.0f * i, low.y});
        app.Frames(1);
    }
    Input::FingerUp(0, {up.x - 100, up.y});
    Input::FingerUp(1, {low.x + 100, low.y});
    app.Frames(1);
    EXPECT_EQ(Size(), before);
}

TEST_F(CameraTest, PanKeepsTheWorldPointUnderTheFingerAndClampsInside) {
    screen.Open(Solid(16, 16), "Level1");
    Place(5, {8, 8, -10});
    const Vec2 m = Middle();
    const Vec3 before = CamPos();
    app.Drag(m.x, m.y, m.x - 96, m.y);  // 96 pixels is one cell at size 5
    EXPECT_NEAR(CamPos().x, before.x + 1, 1e-3);
    EXPECT_NEAR(CamPos().y, before.y, 1e-3);

    // Past the edges (x = w, y = h, then 0): held 0.001 inside them.
    Place(5, {13, 13, -10});
    app.Drag(500, 200, 100, 700, 0.2f);
    EXPECT_EQ(CamPos().x, 16 - 0.001f);
    EXPECT_EQ(CamPos().y, 16 - 0.001f);
    Place(5, {3, 3, -10});
    app.Drag(100, 700, 500, 200, 0.2f);
    EXPECT_EQ(CamPos().x, 0.001f);
    EXPECT_EQ(CamPos().y, 0.001f);
}

TEST_F(CameraTest, FullyZoomedOutADragDoesNotPanAndTheCameraDriftsHome) {
    screen.Open(Solid(16, 16), "Level1");
    const Vec3 home = screen.panZoom().camStartPos;
    Place(31, {3, 3, -10});
    app.Frames(1);
    const Vec3 after1 = CamPos();
    const float k = 5.0f / 60;  // frame time x 5 of the distance left, every frame
    EXPECT_NEAR(after1.x, 3 + (home.x - 3) * k, 1e-4);
    const Vec2 m = Middle();
    app.Drag(m.x, m.y, m.x - 200, m.y, 0.5f);
    EXPECT_LT(std::fabs(CamPos().x - home.x), std::fabs(after1.x - home.x))
        << "still drifting home, not following the finger";
    // One pinch step in, and the same drag pans.
    app.Pinch(m.x, m.y, 100, 140, 0.1f);
    ASSERT_LT(Size(), 31);
    const Vec3 before = CamPos();
    app.Drag(m.x, m.y, m.x - 200, m.y, 0.2f);
    EXPECT_GT(CamPos().x, before.x + 1);
}

TEST_F(CameraTest, GlidesStopWithinTheRelativeToleranceAndSwitchTheButtons) {
    screen.Open(Solid(16, 16), "Level1");
    PanZoom& pz = screen.panZoom();
    EXPECT_TRUE(pz.ZoomInBtn->ActiveSelf());
    EXPECT_FALSE(pz.ZoomOutBtn->ActiveSelf());
    pz.ZoomMax();
    app.Frames(10);
    EXPECT_TRUE(pz._zoomMax);
    EXPECT_TRUE(pz.ZoomOutBtn->ActiveSelf());
    EXPECT_FALSE(pz.ZoomInBtn->ActiveSelf());
    app.Wait(3);
    EXPECT_FALSE(pz._zoomMax) << "stopped once close enough";
    EXPECT_LE(std::fabs(Size() - pz.zoomOutMin), 1e-6f * pz.zoomOutMin);
    EXPECT_NEAR(pz.TextOpacity, 1 - 1.0f / 31, 1e-5);

    pz.ZoomMin();
    app.Frames(5);
    app.Wheel(1, Middle().x, Middle().y);  // a wheel turn stops the glide where it is
    EXPECT_FALSE(pz._zoomMin);
    const float stopped = Size();
    app.Frames(5);
    EXPECT_EQ(Size(), stopped);
}

TEST_F(CameraTest, ZoomCancelsALongPress) {
    screen.Open(Solid(16, 16), "Level1");
    Place(5, {8, 8, -10});
    const Vec2 p = screen.CellOnScreen(8, 8);
    app.Press(p.x, p.y);
    app.Hold(0.2f);
    ASSERT_TRUE(screen.game().canPaint);
    screen.panZoom().zoom(0.5f);
    EXPECT_FALSE(screen.game().canPaint);
    EXPECT_FALSE(screen.game().startLongPress);
    EXPECT_FALSE(screen.panZoom()._canMove);
    app.Release(p.x, p.y);
}

TEST_F(CameraTest, CompletedLevelTakesNoTouchesAndGlidesHome) {
    screen.Open(Solid(16, 16), "Level1");
    Place(5, {4, 4, -10});
    screen.manager()._levelCompleted = true;
    const Vec2 m = Middle();
    app.Wheel(3, m.x, m.y);
    EXPECT_GT(Size(), 5) << "no zoom by the wheel; the camera widens by itself";
    app.Wait(3);
    EXPECT_NEAR(Size(), 31, 1e-3);
    EXPECT_NEAR(CamPos().x, 8, 1e-3);
    // A capture sees the whole picture at once.
    Place(5, {4, 4, -10});
    screen.manager()._saveThumbnail = true;
    app.Frames(1);
    EXPECT_EQ(Size(), 31);
    EXPECT_EQ(CamPos(), screen.panZoom().camStartPos);
}

}  // namespace
}  // namespace tv::test
