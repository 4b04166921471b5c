// Painting gestures on the board: taps, the still long press that starts drag painting, the
// tap radius, the strip band and the panels (modal ones) that take the board's input away.
#include <gtest/gtest.h>

#include <cmath>

#include "board/BoardTestScreen.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/ModalPanel.h"
#include "engine/world/SpriteRenderer.h"
#include "platform/desktop/DesktopHaptics.h"

namespace tv::test {
namespace {

// An 8 x 8 board, left half number 1 (red), right half number 2 (green), seen closely enough
// that one cell is 96 pixels on the 960-pixel-high screen.
class Gestures : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> rows(8, "RRRRGGGG");
        screen.Open(Picture(rows), "Level20");
        View(5, {4, 4});
    }
    void View(float size, Vec2 centre) {
        screen.camera().orthographicSize = size;
        screen.camera().gameObject()->SetPosition({centre.x, centre.y, -10});
    }
    bool Filled(int x, int y) { return screen.cell(x, y).IsFilledIn(); }
    bool Wrong(int x, int y) { return screen.cell(x, y).FaceColor() == Pixel::kWrongFace; }
    // Filled when it carries the selected number, marked wrong otherwise.
    bool Tapped(int x, int y) { return Filled(x, y) || Wrong(x, y); }

    TestApp app;
    BoardTestScreen screen{app};
};

TEST_F(Gestures, TapPaintsTheSelectedNumberAndMarksOthersWrong) {
    screen.TapCell(1, 3);
    EXPECT_TRUE(Filled(1, 3));
    screen.TapCell(5, 3);
    EXPECT_FALSE(Filled(5, 3));
    EXPECT_TRUE(Wrong(5, 3));
    EXPECT_EQ(app.Desktop().haptics.Count(Haptics::Kind::HeavyImpact), 1)
        << "a wrong mark asks for the medium vibration";

    screen.manager().WrongFillToggle = false;
    screen.TapCell(6, 3);
    EXPECT_FALSE(Wrong(6, 3)) << "with the toggle off another number's tap does nothing";
}

TEST_F(Gestures, ATapMayLastAnyTimeButMustEndWithin100Pixels) {
    // Fully zoomed out the camera does not pan, so the finger can travel over the board.
    screen.panZoom().GenDefaultPos();
    app.Frames(1);
    auto cellUnder = [&](Vec2 topLeft) {
        Vec3 w = screen.camera().ScreenToWorldPoint(
            {topLeft.x, float(Screen::Height()) - topLeft.y, 10});
        return Vec2{std::floor(w.x), std::floor(w.y)};
    };
    // Pressed on a filled cell, held a second, released 99 pixels away over an unfilled one.
    screen.cell(0, 4).Fill();
    const Vec2 press = screen.CellOnScreen(0, 4);
    const Vec2 near{press.x + 99, press.y};
    const Vec2 landed = cellUnder(near);
    ASSERT_GE(landed.x, 1);
    app.Press(press.x, press.y);
    app.Hold(1.0f);
    app.Move(near.x, near.y);
    app.Release(near.x, near.y);
    EXPECT_TRUE(Tapped(int(landed.x), 4));

    // Just over 100 pixels away (on a cell not touched yet): the board ignores the release.
    const Vec2 far{press.x + 71, press.y + 72};
    const Vec2 missed = cellUnder(far);
    ASSERT_FALSE(Tapped(int(missed.x), int(missed.y)));
    app.Press(press.x, press.y);
    app.Move(far.x, far.y);
    app.Release(far.x, far.y);
    EXPECT_FALSE(Tapped(int(missed.x), int(missed.y)));
}

TEST_F(Gestures, StillLongPressStartsDragPaintingOverTheSelectedNumber) {
    const Vec2 from = screen.CellOnScreen(0, 2);
    app.Press(from.x, from.y);
    app.Hold(0.2f);
    EXPECT_TRUE(screen.game().canPaint);
    EXPECT_TRUE(Filled(0, 2)) << "the cell under the finger is painted at once";
    for (int x = 1; x <= 5; ++x) {
        const Vec2 p = screen.CellOnScreen(x, 2);
        app.Move(p.x, p.y);
    }
    for (int x = 0; x <= 3; ++x) EXPECT_TRUE(Filled(x, 2)) << "cell " << x;
    EXPECT_TRUE(Wrong(4, 2) && Wrong(5, 2)) << "other numbers under the finger are marked";
    const Vec2 end = screen.CellOnScreen(5, 2);
    app.Release(end.x, end.y);
    EXPECT_FALSE(screen.game().canPaint);
    EXPECT_EQ(screen.game().paintTimer, 0.15f);
}

TEST_F(Gestures, OnePixelOfMovementCancelsTheLongPressUnlessThePointerComesBack) {
    const Vec2 p = screen.CellOnScreen(1, 5);
    app.Press(p.x, p.y);
    app.Move(p.x + 1, p.y);
    app.Hold(0.3f);
    EXPECT_FALSE(screen.game().canPaint);
    const Vec2 next = screen.CellOnScreen(2, 5);
    app.Move(next.x, next.y);
    EXPECT_FALSE(Filled(2, 5)) << "a moved press pans, it does not paint";
    app.Move(p.x, p.y);
    EXPECT_TRUE(screen.game().canPaint) << "back exactly where it was pressed";
    app.Release(p.x, p.y);
}

TEST_F(Gestures, APinchNeverPaintsFillsOrMarksEvenWhenItsFirstFingerLiftsNearby) {
    // The first finger moves 40 pixels and lifts over an unfilled cell: close enough for a tap,
    // but the press became a pinch. Over the selected number and over another one, in and out.
    struct Case {
        int x, y;
        float from, to;
    };
    const Case cases[] = {{2, 4, 60, 140}, {5, 4, 60, 140}, {2, 2, 160, 80}, {5, 6, 160, 80}};
    for (const Case& c : cases) {
        View(5, {4, 4});
        const Vec2 at = screen.CellOnScreen(c.x, c.y);
        app.Pinch(at.x, at.y, c.from, c.to, 0.3f);
        app.Frames(1);
    }
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) EXPECT_FALSE(Tapped(x, y)) << x << "," << y;
    EXPECT_EQ(app.Desktop().haptics.Count(Haptics::Kind::HeavyImpact), 0);
    EXPECT_EQ(screen.Plays(&SoundFX::WrongFillAS), 0);

    View(5, {4, 4});
    screen.TapCell(1, 3);
    EXPECT_TRUE(Filled(1, 3)) << "the next one-finger tap paints again";
}

TEST_F(Gestures, PressOnAFilledCellNeverStartsDragPainting) {
    screen.cell(1, 1).Fill();
    const Vec2 p = screen.CellOnScreen(1, 1);
    app.Press(p.x, p.y);
    app.Hold(0.3f);
    EXPECT_FALSE(screen.game().startLongPress);
    EXPECT_FALSE(screen.game().canPaint);
    app.Release(p.x, p.y);
}

TEST_F(Gestures, TheStripBandAndOpenPanelsTakeTheBoardsInputAway) {
    // The lowest 17 % of the screen belongs to the palette strip.
    View(5, {4, 5});  // row 0 now lies in the band
    const Vec2 band = screen.CellOnScreen(1, 0);
    ASSERT_GE(band.y, Screen::Height() * (1 - 0.17f));
    screen.TapCell(1, 0);
    EXPECT_FALSE(Filled(1, 0));

    View(5, {4, 4});
    for (ObjRef* panel : {&screen.manager().SettingsPanel, &screen.manager().HelpPanel,
                          &screen.manager().TutorialsSeparatePanel}) {
        panel->Get()->SetActive(true);
        screen.TapCell(2, 4);
        EXPECT_FALSE(Filled(2, 4)) << panel->Get()->Name();
        panel->Get()->SetActive(false);
    }
    screen.manager()._saveThumbnail = true;
    app.Frames(1);  // the camera snaps home for the capture; the board ignores taps meanwhile
    screen.TapCell(2, 4);
    EXPECT_FALSE(Filled(2, 4));
}

TEST_F(Gestures, APointerFarOffTheScreenTouchesNoCell) {
    // Scripts bound their coordinates, but the board does not lean on that: a point as far
    // away as a float goes reaches its cell lookup too, and must find no cell there.
    const Vec2 farPoints[] = {
        {3e38f, 3e38f}, {-3e38f, -3e38f}, {270, -3e38f}, {3e38f, 480}, {-1e9f, 1e9f}};
    for (Vec2 p : farPoints) {
        app.Tap(p.x, p.y);
        app.Press(p.x, p.y);
        app.Hold(0.6f);  // long enough to start drag painting on a cell
        app.Release(p.x, p.y);
    }
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) EXPECT_FALSE(Tapped(x, y)) << x << "," << y;
    const Vec3 at = screen.camera().gameObject()->Position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << at.x << "," << at.y;
    screen.TapCell(1, 3);
    EXPECT_TRUE(Filled(1, 3)) << "a normal tap still paints";
}

TEST_F(Gestures, AShownModalPanelStopsDragPaintingAndPanning) {
    // A panel the board knows nothing about: carrying ModalPanel is what takes the input.
    GameObject* prompt = app.GetWorld().Create("SavePrompt", app.Find("Canvas"));
    prompt->AddComponent<ModalPanel>();
    const Vec2 from = screen.CellOnScreen(0, 2);
    const Vec2 to = screen.CellOnScreen(3, 2);
    app.Press(from.x, from.y);
    app.Hold(0.3f);
    app.Move(to.x, to.y);
    app.Release(to.x, to.y);
    for (int x = 0; x <= 3; ++x) EXPECT_FALSE(Tapped(x, 2)) << "cell " << x;

    const Vec3 home = screen.camera().gameObject()->Position();
    app.Drag(from.x, from.y, to.x, to.y, 0.2f);
    EXPECT_EQ(screen.camera().gameObject()->Position(), home) << "no pan behind the panel";

    prompt->SetActive(false);
    app.Drag(from.x, from.y, to.x, to.y, 0.2f);
    EXPECT_NE(screen.camera().gameObject()->Position(), home) << "closed, the same drag pans";
}

TEST_F(Gestures, HeldStillOverAnotherNumberWhilePaintingMarksItOnce) {
    const Vec2 from = screen.CellOnScreen(3, 5);
    const Vec2 wrong = screen.CellOnScreen(4, 5);
    app.Press(from.x, from.y);
    app.Hold(0.2f);
    ASSERT_TRUE(screen.game().canPaint);
    app.Move(wrong.x, wrong.y);
    app.Hold(0.5f);  // thirty frames resting on the green cell
    EXPECT_TRUE(Wrong(4, 5));
    EXPECT_EQ(screen.Plays(&SoundFX::WrongFillAS), 1);
    EXPECT_EQ(app.Desktop().haptics.Count(Haptics::Kind::HeavyImpact), 1);
    app.Release(wrong.x, wrong.y);
}

// A finger's readings on a touch screen: a pixel or two of jitter every frame while it is
// held still. Positions here are TestApp's top-left pixels.
class FingerGestures : public Gestures {
protected:
    static Vec2 Up(Vec2 topLeft) { return {topLeft.x, float(Screen::Height()) - topLeft.y}; }
    void Down(Vec2 at, PointerSource source) {
        Input::PointerDown(Up(at), source);
        app.Frames(1);
    }
    void MoveTo(Vec2 at) {
        Input::PointerMove(Up(at));
        app.Frames(1);
    }
    void Lift(Vec2 at) {
        Input::PointerUp(Up(at));
        app.Frames(1);
    }
    // Held on `at` for a quarter of a second, `jitter` pixels off in turn every frame.
    void HoldShaking(Vec2 at, float jitter) {
        const Vec2 offsets[] = {{jitter, 0}, {0, -jitter}, {-jitter, jitter * 0.5f}, {0, jitter}};
        for (int frame = 0; frame < 15; ++frame) MoveTo(at + offsets[frame % 4]);
    }
};

TEST_F(FingerGestures, AFingerHeldWithinTheSlopArmsDragPaintingButAMouseMustBeExact) {
    // 8 dp is 8 pixels at the test screen's 160 dpi.
    struct Case {
        PointerSource source;
        float jitter;
        bool arms;
    };
    const Case cases[] = {{PointerSource::Touch, 2, true},
                          {PointerSource::Touch, 5, true},
                          {PointerSource::Touch, 12, false},
                          {PointerSource::Mouse, 2, false}};
    int row = 7;  // a row of its own for each case
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source == PointerSource::Touch ? "touch" : "mouse") +
                     " jitter " + std::to_string(c.jitter));
        View(5, {4, 4});
        const Vec2 at = screen.CellOnScreen(1, row);
        Down(at, c.source);
        HoldShaking(at, c.jitter);
        EXPECT_EQ(screen.game().canPaint, c.arms);
        // Dragged on along the row: painted only when armed; a pan otherwise.
        View(5, {4, 4});
        for (int x = 2; x <= 3; ++x) MoveTo(screen.CellOnScreen(x, row));
        EXPECT_EQ(Filled(3, row), c.arms);
        Lift(screen.CellOnScreen(3, row));
        --row;
    }
}

TEST_F(FingerGestures, AFastDragTreatsEveryCellItCrossesAsTheCellUnderTheFinger) {
    const Vec2 from = screen.CellOnScreen(0, 3);
    Down(from, PointerSource::Touch);
    app.Hold(0.2f);
    ASSERT_TRUE(screen.game().canPaint);
    // Six cells in one frame, and then back over three diagonally in the next.
    MoveTo(screen.CellOnScreen(6, 3));
    for (int x = 0; x <= 3; ++x) EXPECT_TRUE(Filled(x, 3)) << "cell " << x;
    for (int x = 4; x <= 6; ++x) EXPECT_TRUE(Wrong(x, 3)) << "cell " << x;
    EXPECT_FALSE(Tapped(7, 3)) << "not reached";
    MoveTo(screen.CellOnScreen(3, 6));
    for (int d = 1; d <= 3; ++d) EXPECT_TRUE(Tapped(6 - d, 3 + d)) << "diagonal " << d;
    Lift(screen.CellOnScreen(3, 6));
    EXPECT_FALSE(Tapped(0, 4)) << "nothing off the path";
}

}  // namespace
}  // namespace tv::test
