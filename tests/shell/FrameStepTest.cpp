// The frame step's own parts: the new-levels badge, the help camera move, and how the
// GameManager's timed sequences keep still while the app is away or the manager disabled.
#include <gtest/gtest.h>

#include "board/BoardTestScreen.h"
#include "engine/automation/ScriptParser.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "library/LevelFlow.h"
#include "library/MenuScreen.h"

namespace tv::test {
namespace {

// Gives every pixel the same opaque colour, for the tests that need some picture to open but never
// look at what is in it.
Bitmap Solid(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, {40, 120, 200, 255});
    return b;
}

TEST(NewLevelsBadgeTest, ShowsWhileTheListHoldsALevelAndOnlyChangesOnTheMenu) {
    TestApp app;
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    ASSERT_TRUE(gm.NewAvailIco);
    EXPECT_FALSE(IsShown(gm.NewAvailIco)) << "no new levels yet";
    // A bare child under the container is enough for the badge; it is looked at in the next frame,
    // so one frame has to run before the check.
    GameObject* fresh = app.GetWorld().Create("Server_Level1", gm.NewLevelsContainer.Get());
    app.Frames(1);
    EXPECT_TRUE(IsShown(gm.NewAvailIco));
    EXPECT_EQ(gm.NewAvailIco->Parent()->Name(), "NewPageTab");

    // Off the menu the badge is left as it is, either way.
    SetShown(gm.MainMenu, false);
    // The level is gone at once, so the list is already empty in the frame below and only the
    // hidden menu can explain a badge that stays on.
    app.GetWorld().DestroyImmediate(fresh);
    app.Frames(1);
    EXPECT_TRUE(gm.NewAvailIco->ActiveSelf());
    SetShown(gm.MainMenu, true);
    app.Frames(1);
    EXPECT_FALSE(IsShown(gm.NewAvailIco)) << "hidden on the first menu frame the list is empty";
}

class HelpMoveTest : public ::testing::Test {
protected:
    // No frame runs in here, so the first frame a test asks for is also the first step of the
    // move.
    void SetUp() override {
        screen.Open(Solid(16, 16), "Level1");
        camera().orthographicSize = 10;
        camera().gameObject()->SetPosition({8, 8, -10});
        gm().helpTarget = {3, 12, -10};
        gm().helpMover = true;
    }
    Camera& camera() const { return screen.camera(); }
    GameManager& gm() const { return screen.manager(); }
    // Camera and target share z = -10, so this is the distance in the board's plane: from (8, 8)
    // to (3, 12) it starts at about 6.40.
    float Left() const {
        return Vec3::Distance(camera().gameObject()->Position(), gm().helpTarget);
    }

    TestApp app;
    BoardTestScreen screen{app};
};

TEST_F(HelpMoveTest, ZoomsInToTheClosestZoomAndStopsWithinATenthOfTheTarget) {
    // The expected values hold for a frame of exactly 1/60 s: the size goes from 10 to 8.5, x from
    // 8 to about 7.583 and y from 8 to about 8.333.
    const float dt = 1.0f / 60;
    app.Frames(1);
    // One frame: a sixth of the size left (10 t), a twelfth of the way (5 t).
    EXPECT_NEAR(camera().orthographicSize, 10 + (1 - 10) * 10 * dt, 1e-4);
    EXPECT_NEAR(camera().gameObject()->Position().x, 8 + (3 - 8) * 5 * dt, 1e-4);
    EXPECT_NEAR(camera().gameObject()->Position().y, 8 + (12 - 8) * 5 * dt, 1e-4);
    float before = Left();
    int frames = 1;
    // Each frame leaves 11/12 of the distance, so 6.40 falls below 0.1 after about 48 frames; 600
    // only keeps a move that never ends from hanging the test. `before` ends up as the distance
    // ahead of the last step.
    while (gm().helpMover && frames < 600) {
        before = Left();
        app.Frames(1);
        ++frames;
    }
    ASSERT_FALSE(gm().helpMover) << "still moving after " << frames << " frames";
    EXPECT_LT(Left(), 0.1f);
    EXPECT_GE(before, 0.1f) << "it ran until it was within a tenth, not sooner";
    // The size closes in faster than the position, keeping 5/6 of its gap per frame, so after some
    // 48 frames only about 0.0014 of the original 9 is left.
    EXPECT_NEAR(camera().orthographicSize, screen.panZoom().zoomOutMin, 0.01);
    const Vec3 stopped = camera().gameObject()->Position();
    app.Frames(10);
    EXPECT_EQ(camera().gameObject()->Position(), stopped) << "no creeping on afterwards";
}

TEST_F(HelpMoveTest, ADragStopsIt) {
    camera().orthographicSize = 5;  // zoomed in, so the drag pans
    const Vec2 m{Screen::Width() * 0.5f, Screen::Height() * 0.4f};
    app.Drag(m.x, m.y, m.x - 96, m.y);
    EXPECT_FALSE(gm().helpMover);
    // Read after the drag, which moves the camera itself; only the frames that follow must leave
    // it alone.
    const Vec3 after = camera().gameObject()->Position();
    app.Frames(10);
    EXPECT_EQ(camera().gameObject()->Position(), after);
}

// The fader's hide: 0.5 s of scaled time, a GameManager sequence.
float FaderAlpha(GameManager& gm) {
    return gm.Fader->GetComponent<CanvasGroup>()->alpha;
}

// Each call parses and runs a script of its own, while the app keeps its state from one call to
// the next. A failed ASSERT here leaves only this helper, so the calling test still carries on.
void RunScript(TestApp& app, const std::string& text) {
    auto script = ScriptParser::Parse(text, "t.txt", "");
    ASSERT_TRUE(script) << script.error();
    ScriptRunner runner(app.Drive());
    const ScriptRunner::Outcome outcome = runner.Run(script.value());
    EXPECT_TRUE(outcome.ok) << outcome.message;
}

TEST(TimeScaleTest, AwayFromTheAppTheManagersSequencesStandStillUntilItIsFullyBack) {
    struct Case {
        const char* away;  // the app actions that take the player away
        const char* back;  // and those that bring them back
    };
    for (Case c :
         {Case{"app focus-lost\n", "app focus-gained\n"}, Case{"app pause\n", "app resume\n"},
          Case{"app focus-lost\napp pause\n", "app focus-gained\napp resume\n"}}) {
        SCOPED_TRACE(c.away);
        TestApp app;
        MenuScreen menu(app);
        GameManager& gm = menu.gm();
        gm.ShowFade();
        gm.HideFade();
        RunScript(app, c.away);
        EXPECT_EQ(Time::TimeScale(), 0);
        // Twice the length of the 0.5 s fade, so a sequence that had kept running would read 0 by
        // now.
        RunScript(app, "wait 1\n");  // real time
        EXPECT_EQ(FaderAlpha(gm), 1) << "the fade stood still";
        RunScript(app, c.back);
        EXPECT_EQ(Time::TimeScale(), 1);
        RunScript(app, "wait 0.6\n");
        EXPECT_EQ(FaderAlpha(gm), 0) << "and went on once back";
    }
}

TEST(TimeScaleTest, FocusBackWhileStillInTheBackgroundKeepsTimeStopped) {
    TestApp app;
    MenuScreen menu(app);
    // Pausing and losing focus each stop time on their own, so getting focus back lifts one of the
    // two and the pause still holds the scale at 0.
    RunScript(app, "app pause\napp focus-lost\napp focus-gained\n");
    EXPECT_EQ(Time::TimeScale(), 0);
    RunScript(app, "app resume\n");
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST(GameManagerDisabledTest, StopsTheOpeningAndTheFadesItRuns) {
    TestApp app;
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    gm.Flow().Open({"Level1", Solid(8, 8)});
    // Without a running sequence here, the count of 0 after disabling would prove nothing.
    ASSERT_GT(gm.RunningCoroutines(), 0);
    gm.SetEnabled(false);
    EXPECT_EQ(gm.RunningCoroutines(), 0);
    // Enabling does not bring the stopped sequences back: the wait below is long enough for a
    // whole opening, yet the menu stays and no cells appear.
    gm.SetEnabled(true);
    app.Wait(MenuScreen::kOpenSeconds);
    EXPECT_TRUE(IsShown(gm.MainMenu)) << "the stopped opening never hid the menu";
    EXPECT_EQ(Game::Instance->PixelsHolder->ChildCount(), 0u) << "nor built the board";
}

}  // namespace
}  // namespace tv::test
