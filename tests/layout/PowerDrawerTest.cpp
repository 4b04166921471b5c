// The power drawer and the power help panel on the real main screen, driven by clicks: the
// drawer's tweens and the shapes button's return, the help pages with their don't-show-again
// switch, the timer's info page, and the board pausing while the panel shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/Game.h"
#include "board/Pixel.h"
#include "board/PowerUps.h"
#include "engine/core/Screen.h"
#include "engine/core/Screens.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tweens.h"
#include "engine/world/Camera.h"
#include "layout/screens/GameScreen.h"
#include "library/BoardLaunch.h"
#include "shell/GameManager.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

// Drives the power drawer with clicks on a loaded game screen and checks the result through the
// manager's flags, object scales, tweens and stored preferences. The fixture hands a board to the
// launcher before it loads the screen, so the game and its manager exist by the time the helpers
// reach for them. Tests then open the drawer, arm or cancel powers and let simulated time pass in
// measured steps. Those waits matter, because several checks hold only before or after a tween or
// a delay has run out.
class PowerDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen registry outlives a single test, so a second test in the same process would
        // otherwise register the name twice.
        if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
        app.Prefs().SetInt("FTGP", 5);  // the how-to-play panel was seen before
        Result<BoardPicture> board = BoardSource::Level("Level1", TILVANE_ASSET_DIR);
        ASSERT_TRUE(board.ok()) << board.error();
        // Must come before Load: the screen picks up the pending board while it starts. The board
        // is moved out, so it is not to be read afterwards.
        BoardLaunch::SetPending(std::move(*board));
        app.Load(GameScreen::kName);
        app.Wait(1.8f);
        ASSERT_NE(Game::Instance, nullptr);
        // The shapes drawer's button, as the shapes feature lays it out.
        shapes = app.GetWorld().Create("ShapesButton");
        // The drawer hides and shows whatever object this field refers to, so a bare object
        // without any layout is enough to watch its active flag.
        gm().ShapesButton = shapes;
    }
    GameManager& gm() { return *GameManager::Instance; }
    GameObject* Button(const char* name) { return gm().PowerUpsCollapseAnimator->FindChild(name); }
    // An empty reference counts as hidden, and so does a page that is active itself but lies under
    // a hidden panel.
    bool Shown(const ObjRef& o) { return o && o->ActiveInHierarchy(); }
    // A failed assertion in here leaves only this helper, not the calling test. The half second
    // lets the opening tween finish, so the buttons are at full size and can be clicked.
    void OpenDrawer() {
        ASSERT_TRUE(app.Click("PowerButton"));
        app.Wait(0.5f);
    }

    TestApp app;
    // Not owned: it points into the world that app holds.
    GameObject* shapes = nullptr;
};

TEST_F(PowerDrawerTest, TheDrawerPopsOpenHidesTheShapesButtonAndBringsItBackAfterClosing) {
    GameObject* explosion = Button("ExplosionButton");
    ASSERT_NE(explosion, nullptr);
    // A closed button is scaled to nothing instead of being deactivated, so the scale is what
    // tells open from closed.
    EXPECT_EQ(explosion->LocalScale().x, 0) << "closed at first";
    EXPECT_FALSE(app.Drive().Click("ExplosionButton")) << "a closed drawer's buttons take no tap";
    EXPECT_FALSE(gm()._PowerExplosionFill);

    ASSERT_TRUE(app.Click("PowerButton"));
    // Few enough frames to catch the tween on its way: it is still registered while the scale has
    // already left 0.
    app.Frames(3);
    EXPECT_TRUE(Tweens::Has(explosion, "PowerUpOpen"));
    EXPECT_GT(explosion->LocalScale().x, 0);
    EXPECT_FALSE(shapes->ActiveSelf());
    app.Wait(0.5f);
    for (const char* name :
         {"ExplosionButton", "MagicButton", "AutoButton", "TimerButton", "HintButton"}) {
        EXPECT_NEAR(Button(name)->LocalScale().x, 1, 1e-4) << name;
        EXPECT_EQ(Button(name)->Tag(), "PowerUpButtons") << name;
    }
    // Five buttons carry the tag but the list has four entries. Index 0 belongs to explosion, and
    // index 1 is read below as magic's marker.
    EXPECT_EQ(gm().allActivePowers.size(), 4u);
    EXPECT_EQ(gm().allActivePowers[0].Get(), explosion->GetChild(0)) << "first child: the marker";

    // A stored 5 means the help page was switched off, so the click arms the power at once with no
    // panel in the way.
    app.Prefs().SetInt("DSA_MagicPower", 5);
    ASSERT_TRUE(app.Click("MagicButton"));
    ASSERT_TRUE(gm()._PowerMagicFill);
    ASSERT_TRUE(app.Click("PowerButton"));
    EXPECT_FALSE(gm()._PowerMagicFill) << "closing the drawer disarms";
    EXPECT_FALSE(Shown(gm().allActivePowers[1]));
    // The two waits bracket the delay: 0.15 s is still short of 0.2 s, and 0.15 + 0.1 = 0.25 s is
    // past it.
    app.Wait(0.15f);
    EXPECT_FALSE(shapes->ActiveSelf()) << "the shapes button waits 0.2 s";
    app.Wait(0.1f);
    EXPECT_TRUE(shapes->ActiveSelf());
    EXPECT_EQ(explosion->LocalScale().x, 0);

    // Reopened within the 0.2 s, the pending return is cancelled.
    ASSERT_TRUE(app.Click("PowerButton"));
    app.Wait(0.4f);
    ASSERT_TRUE(app.Click("PowerButton"));
    app.Wait(0.1f);
    ASSERT_TRUE(app.Click("PowerButton"));
    // By now 0.1 + 0.3 = 0.4 s have passed since the close, twice the delay, so a return left
    // pending would have shown the button again.
    app.Wait(0.3f);
    EXPECT_FALSE(shapes->ActiveSelf());
}

TEST_F(PowerDrawerTest, TheHelpPanelExplainsEachPowerUntilItsSwitchIsTurnedOn) {
    OpenDrawer();
    struct Case {
        const char* button;
        // A pointer to member lets the table name the page's field before there is an object to
        // read it from; it is applied to gm().Powers() at each check.
        const ObjRef PowerUps::*page;
        const char* key;
    };
    // The order counts: auto comes last, so it is the power still armed after the loop, and
    // explosion's page is already switched off when it is armed again at the end.
    const Case cases[] = {{"ExplosionButton", &PowerUps::TutExp, "DSA_ExpPower"},
                          {"MagicButton", &PowerUps::TutMagic, "DSA_MagicPower"},
                          {"AutoButton", &PowerUps::TutAuto, "DSA_AutoPower"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(app.Click(c.button));
        app.Wait(0.4f);
        ASSERT_TRUE(Shown(gm().TutorialsSeparatePanel));
        EXPECT_TRUE(Shown(gm().Powers().*c.page));
        int pagesShown = 0;
        // Counts all four pages, the timer's included, so a page left over from the previous round
        // would raise the sum to 2.
        for (const ObjRef* p : {&gm().TutExp, &gm().TutMagic, &gm().TutAuto, &gm().TutTimer})
            pagesShown += Shown(*p);
        EXPECT_EQ(pagesShown, 1);
        Toggle* dontShow = gm().TutorialsDontShowAgainToggle.Get();
        ASSERT_TRUE(dontShow && dontShow->gameObject()->ActiveInHierarchy());
        // Off in each round, although the round before turned the same switch on for another
        // power.
        EXPECT_FALSE(dontShow->isOn());

        // The board waits behind the panel.
        Pixel* cell = nullptr;
        // There is no break, so the last unfilled cell is taken. Entries of the list can be empty,
        // hence the test of p itself.
        for (const Ref<Pixel>& p : Game::Instance->Pixels)
            if (p && !p->IsFilledIn()) cell = p.Get();
        // A cell's position is its corner and it is one unit wide, so half a unit more aims at the
        // middle: a cell at (3, 2) is tapped at (3.5, 2.5).
        const Vec3 at = Camera::Main()->WorldToScreenPoint(cell->gameObject()->Position() +
                                                           Vec3{0.5f, 0.5f, 0});
        // Camera points count y from the bottom and taps from the top: on a screen 960 high, 700
        // becomes 260.
        app.Tap(at.x, float(Screen::Height()) - at.y);
        EXPECT_FALSE(cell->IsFilledIn());

        // Cancel disarms; arming again shows the page again, and OK with the switch on stores 5.
        ASSERT_TRUE(app.Click("CancelButton"));
        EXPECT_FALSE(gm()._PowerExplosionFill || gm()._PowerMagicFill || gm()._PowerAutoFill);
        EXPECT_FALSE(Shown(gm().TutorialsSeparatePanel));
        ASSERT_TRUE(app.Click(c.button));
        app.Wait(0.4f);
        ASSERT_TRUE(app.Click("DontShowAgainToggle"));
        ASSERT_TRUE(app.Click("OkButton"));
        EXPECT_EQ(app.Prefs().GetInt(c.key), 5);
        EXPECT_FALSE(Shown(gm().TutorialsSeparatePanel));
        EXPECT_FALSE(Shown(gm().Powers().*c.page));
    }
    EXPECT_TRUE(gm()._PowerAutoFill) << "OK keeps the power armed";

    // Switched off: arming shows no panel.
    ASSERT_TRUE(app.Click("ExplosionButton"));
    app.Frames(2);
    EXPECT_TRUE(gm()._PowerExplosionFill);
    EXPECT_FALSE(Shown(gm().TutorialsSeparatePanel));
}

TEST_F(PowerDrawerTest, TheTimersInfoPageHasNoSwitchAndStoresNothing) {
    OpenDrawer();
    ASSERT_TRUE(app.Click("TimerInfoButton"));
    app.Wait(0.4f);
    EXPECT_TRUE(Shown(gm().TutorialsSeparatePanel));
    EXPECT_TRUE(Shown(gm().TutTimer));
    // Checks the switch's own flag, since the panel around it is visible here.
    EXPECT_FALSE(gm().TutorialsDontShowAgainToggle->gameObject()->ActiveSelf());
    EXPECT_FALSE(app.Drive().Click("DontShowAgainToggle"));
    ASSERT_TRUE(app.Click("OkButton"));
    for (const char* key : {"DSA_ExpPower", "DSA_MagicPower", "DSA_AutoPower"})
        EXPECT_FALSE(app.Prefs().HasKey(key)) << key;

    // The timer runs from its button and stops from the stop mark on its marker.
    ASSERT_TRUE(app.Click("TimerButton"));
    EXPECT_TRUE(gm()._PowerTimerFill);
    // Five cells in 0.55 s fits one cell each 0.1 s; the extra 0.05 s keeps the count from being
    // read right on a step.
    app.Wait(0.55f);
    EXPECT_EQ(Game::Instance->FilledPixelsCount, 5);
    ASSERT_TRUE(app.Click("TimerStopButton"));
    EXPECT_FALSE(gm()._PowerTimerFill);
    // Long enough for several more cells, so an unchanged count shows that the timer really
    // stopped.
    app.Wait(0.5f);
    EXPECT_EQ(Game::Instance->FilledPixelsCount, 5);
}

TEST_F(PowerDrawerTest, TheOpenDrawerLeavesTheWholeBoardInViewBesideIt) {
    Camera& cam = *Camera::Main();
    // Taken before the drawer opens, because opening it moves the camera.
    const Vec3 home = cam.gameObject()->Position();
    // Both edges are lambdas because the camera moves in between: each call projects world x 0 or
    // the board's width through its current position.
    auto boardLeft = [&] { return cam.WorldToScreenPoint({0, 0, 0}).x; };
    auto boardRight = [&] {
        return cam.WorldToScreenPoint({float(Game::Instance->width), 0, 0}).x;
    };
    OpenDrawer();
    app.Wait(1);
    float drawerRight = 0;
    for (const char* name :
         {"ExplosionButton", "MagicButton", "AutoButton", "TimerButton", "HintButton"}) {
        const Rect r = Button(name)->GetComponent<RectTransform>()->ScreenRect();
        // Keeps the furthest right edge of the five buttons, which is the line the board's first
        // column has to clear.
        drawerRight = std::max(drawerRight, r.xMax());
    }
    ASSERT_GT(drawerRight, 0);
    EXPECT_GE(boardLeft(), drawerRight) << "no column of the board under the drawer";
    EXPECT_LE(boardRight(), float(Screen::Width())) << "nor past the screen's right edge";

    ASSERT_TRUE(app.Click("PowerButton"));
    app.Wait(1.5f);
    EXPECT_NEAR(cam.gameObject()->Position().x, home.x, 0.01f) << "closed, the board is back";
}

}  // namespace
}  // namespace tv
