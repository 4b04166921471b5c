// The pixel editor on the real main screen: opening each grid, taps, long press and drag
// painting, the fill that reaches every cell that looks the same, the cell sound, clear all and
// leaving through the back action.
#include <gtest/gtest.h>

#include "board/PanZoom.h"
#include "creation/EditorScreen.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::EditorScreen;
using test::TestApp;

constexpr Color kRed{1, 0, 0, 1};

TEST(DrawManagerTest, EachGridOpensFramedNamedAndCounted) {
    struct Case {
        int side;
        float size;
        const char* event;
    };
    for (Case c :
         {Case{16, 20, "Custom_Level_Started_16x16"}, Case{32, 40, "Custom_Level_Started_32x32"},
          Case{64, 75, "Custom_Level_Started_64x64"}}) {
        SCOPED_TRACE(c.side);
        TestApp app;
        app.Prefs().SetInt("CustomID", 3);
        EditorScreen editor(app, c.side);
        EXPECT_EQ(editor.gm().imgName, "CustomArt_3");
        EXPECT_EQ(editor.dm().currentGrid->ChildCount(), size_t(c.side) * size_t(c.side));
        EXPECT_TRUE(editor.dm().currentGrid->ActiveSelf());
        EXPECT_FALSE(IsShown(editor.gm().MainMenu));
        EXPECT_TRUE(IsShown(editor.gm().DrawingColorPicker));
        EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, c.size);
        EXPECT_FLOAT_EQ(PanZoom::Instance->zoomOutMax, c.size);
        EXPECT_EQ(Camera::Main()->backgroundColor, Color::FromBytes(231, 231, 231, 1));
        EXPECT_TRUE(app.Analytics().Contains(c.event, "Level_Started"));
        // Every cell starts empty.
        EXPECT_EQ(editor.PaintedCount(), 0);
        EXPECT_FLOAT_EQ(editor.Cell(0, 0).Scale(), DrawPixel::kEmptyScale);
    }
}

TEST(DrawManagerTest, ATapActsOnlyWhereItWasPressed) {
    TestApp app;
    EditorScreen editor(app, 16);
    editor.dm().CurentColor = kRed;
    app.Tap(editor.X(2), editor.Y(3));
    EXPECT_TRUE(editor.Cell(2, 3)._isFilled);
    EXPECT_EQ(editor.Cell(2, 3).SpriteColor(), kRed);
    EXPECT_FLOAT_EQ(editor.Cell(2, 3).Scale(), 1);
    EXPECT_TRUE(editor.gm()._canSaveCustom);

    // A press that moves a single pixel before release: no paint, no fill, no erase.
    for (auto tool : {&DrawManager::btnDraw, &DrawManager::btnFill, &DrawManager::btnErase}) {
        (editor.dm().*tool)();
        const int before = editor.PaintedCount();
        app.Press(editor.X(2), editor.Y(3));
        app.Move(editor.X(2) + 1, editor.Y(3));
        app.Release(editor.X(2) + 1, editor.Y(3));
        app.Frames(2);
        EXPECT_EQ(editor.PaintedCount(), before);
        EXPECT_TRUE(editor.Cell(2, 3)._isFilled);
    }
    // Erasing keeps the drawing unsaved.
    app.Tap(editor.X(2), editor.Y(3));
    EXPECT_FALSE(editor.Cell(2, 3)._isFilled);
    EXPECT_TRUE(editor.gm()._canSaveCustom);
}

TEST(DrawManagerTest, TapsAreIgnoredOverTheBarAndWhileThePickerShows) {
    TestApp app;
    EditorScreen editor(app, 16);
    editor.dm().btnColorPicker();
    app.Frames(1);
    app.Tap(editor.X(1), editor.Y(1));
    EXPECT_EQ(editor.PaintedCount(), 0);
    editor.dm().btnColorPicker();
    app.Frames(1);
    // The bottom of the screen is the editor's bar.
    editor.dm().currrentPixel = Ref<DrawPixel>(&editor.Cell(0, 0));
    app.Tap(270, 940);
    EXPECT_EQ(editor.PaintedCount(), 0);
}

TEST(DrawManagerTest, HoldingStillArmsDragPaintingAndMovingFirstNeverDoes) {
    TestApp app;
    EditorScreen editor(app, 16);
    // Moving before the countdown ends: the press stays a pan and paints nothing.
    app.Press(editor.X(1), editor.Y(8));
    app.Move(editor.X(2), editor.Y(8));
    app.Hold(0.3f);
    app.Move(editor.X(6), editor.Y(8));
    app.Release(editor.X(6), editor.Y(8));
    app.Frames(1);
    EXPECT_EQ(editor.PaintedCount(), 0);
    EXPECT_FALSE(editor.dm().canPaint);

    app.Press(editor.X(1), editor.Y(8));
    app.Hold(0.1f);
    EXPECT_FALSE(editor.Cell(1, 8)._isFilled) << "before 0.15 s";
    app.Hold(0.1f);
    EXPECT_TRUE(editor.dm().canPaint);
    EXPECT_TRUE(editor.Cell(1, 8)._isFilled);
    // One fast move crosses four cells: each one is entered and painted.
    app.Move(editor.X(5), editor.Y(8));
    app.Frames(1);
    for (int x = 1; x <= 5; ++x) EXPECT_TRUE(editor.Cell(x, 8)._isFilled) << x;
    app.Release(editor.X(5), editor.Y(8));
    app.Frames(1);
    EXPECT_FALSE(editor.dm().canPaint);
    EXPECT_EQ(editor.PaintedCount(), 5);
}

TEST(DrawManagerTest, FillReachesEveryCellThatLooksTheSameConnectedOrNot) {
    TestApp app;
    EditorScreen editor(app, 16);
    DrawManager& dm = editor.dm();
    // A white painted wall down column 8 and two lone white cells, plus one red cell.
    for (int y = 0; y < 16; ++y) editor.Cell(8, y).Paint(Color::White());
    editor.Cell(2, 2).Paint(Color::White());
    editor.Cell(13, 13).Paint(Color::White());
    editor.Cell(4, 4).Paint(kRed);

    // From a white painted cell: only the white painted cells, never the empty ones.
    dm.btnFill();
    dm.CurentColor = Color{0, 0, 1, 1};
    app.Tap(editor.X(8), editor.Y(0));
    for (int y = 0; y < 16; ++y) EXPECT_EQ(editor.Cell(8, y).SpriteColor(), dm.CurentColor);
    EXPECT_EQ(editor.Cell(2, 2).SpriteColor(), dm.CurentColor) << "not connected";
    EXPECT_EQ(editor.Cell(13, 13).SpriteColor(), dm.CurentColor);
    EXPECT_EQ(editor.Cell(4, 4).SpriteColor(), kRed);
    EXPECT_EQ(editor.PaintedCount(), 19);
    EXPECT_TRUE(dm.allNear.empty());

    // From an empty cell: every empty cell on both sides of the wall; painted ones keep theirs.
    dm.CurentColor = Color{0, 1, 0, 1};
    app.Tap(editor.X(0), editor.Y(15));
    EXPECT_EQ(editor.PaintedCount(), 256);
    EXPECT_EQ(editor.Cell(15, 0).SpriteColor(), dm.CurentColor);
    EXPECT_EQ(editor.Cell(4, 4).SpriteColor(), kRed);
    EXPECT_EQ(editor.Cell(8, 3).SpriteColor(), (Color{0, 0, 1, 1}));
}

TEST(DrawManagerTest, ACellSoundsOnlyTheFirstTimeItIsPainted) {
    TestApp app;
    EditorScreen editor(app, 16);
    ASSERT_FALSE(editor.gm().FillSoundsFX.empty());
    app.Tap(editor.X(5), editor.Y(5));
    auto* sound = editor.Cell(5, 5).GetComponent<AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->PlayCount(), 1);
    editor.dm().CurentColor = kRed;
    app.Tap(editor.X(5), editor.Y(5));
    EXPECT_EQ(sound->PlayCount(), 1);
    EXPECT_EQ(editor.Cell(5, 5).SpriteColor(), kRed);

    // With "SFX" off a new cell gets no player at all.
    app.Prefs().SetString("SFX", "OFF");
    app.Tap(editor.X(6), editor.Y(6));
    EXPECT_EQ(editor.Cell(6, 6).GetComponent<AudioSource>(), nullptr);
}

TEST(DrawManagerTest, BackAsksToSaveUnsavedPaintAndAfterClearAllJustLeaves) {
    TestApp app;
    EditorScreen editor(app, 32);
    app.Tap(editor.X(10), editor.Y(10));
    editor.gm().callBackButton();
    app.Frames(2);
    EXPECT_TRUE(IsShown(editor.gm().SaveCustomImagePopUp));
    EXPECT_FALSE(EditorScreen::Reloaded());

    SetShown(editor.gm().SaveCustomImagePopUp, false);
    editor.dm().btnClearAll();
    EXPECT_EQ(editor.PaintedCount(), 0);
    EXPECT_FALSE(editor.gm()._canSaveCustom);
    editor.gm().callBackButton();
    app.Frames(2);
    ASSERT_TRUE(EditorScreen::Reloaded());
    EXPECT_TRUE(IsShown(GameManager::Instance->MainMenu));
    EXPECT_FALSE(GameManager::Instance->_canSaveCustom);
    EXPECT_EQ(app.Prefs().GetInt("CustomID"), 0);
}

TEST(DrawManagerTest, AZoomedGridPansWithinItselfAndAPanPaintsNothing) {
    TestApp app;
    EditorScreen editor(app, 64);
    Camera& cam = *Camera::Main();
    app.Wheel(12, 270, 480);
    ASSERT_LT(cam.orthographicSize, 20) << "zoomed in on the 64 grid";
    const float x0 = cam.gameObject()->Position().x;
    // A quick drag right to left moves the view right, over the grid's right half.
    app.Drag(420, 480, 120, 480, 0.1f);
    EXPECT_GT(cam.gameObject()->Position().x, x0 + 2);
    // Dragged on and on, the view stops at the grid's edges, whichever way.
    for (int i = 0; i < 8; ++i) app.Drag(480, 200, 60, 700, 0.1f);
    const Vec3 far = cam.gameObject()->Position();
    EXPECT_LE(far.x, 32);
    EXPECT_LE(far.y, 32);
    EXPECT_GT(far.x, 20);
    EXPECT_GT(far.y, 20);
    for (int i = 0; i < 8; ++i) app.Drag(60, 700, 480, 200, 0.1f);
    const Vec3 back = cam.gameObject()->Position();
    EXPECT_GE(back.x, -32);
    EXPECT_GE(back.y, -32);
    EXPECT_LT(back.x, -20);
    EXPECT_LT(back.y, -20);
    EXPECT_EQ(editor.PaintedCount(), 0) << "moving presses pan; they never paint";
}

TEST(DrawManagerTest, AFingerCountsAsStillWithinTheSlopAMouseOnlyWhereItWasPressed) {
    // A press moved 3 pixels before its release, and a press held with 3 pixels of jitter.
    for (const PointerSource source : {PointerSource::Touch, PointerSource::Mouse}) {
        const bool touch = source == PointerSource::Touch;
        SCOPED_TRACE(touch ? "touch" : "mouse");
        TestApp app;
        EditorScreen editor(app, 16);
        auto up = [](float x, float y) { return Vec2{x, 960 - y}; };
        Input::PointerDown(up(editor.X(2), editor.Y(2)), source);
        app.Frames(1);
        Input::PointerUp(up(editor.X(2) + 3, editor.Y(2)));
        app.Frames(2);
        EXPECT_EQ(editor.Cell(2, 2)._isFilled, touch) << "a tap";

        Input::PointerDown(up(editor.X(6), editor.Y(6)), source);
        app.Frames(1);
        for (int frame = 0; frame < 15; ++frame) {
            Input::PointerMove(up(editor.X(6) + 1 + float(frame % 3), editor.Y(6) - 1));
            app.Frames(1);
        }
        EXPECT_EQ(editor.dm().canPaint, touch) << "a long press";
        EXPECT_EQ(editor.Cell(6, 6)._isFilled, touch);
        Input::PointerUp(up(editor.X(6), editor.Y(6)));
        app.Frames(1);
    }
}

}  // namespace
}  // namespace tv
