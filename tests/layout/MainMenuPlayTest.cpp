// The menu driven the way a player drives it: a level there and back, a launch with a level
// named on the command line, the pinned page tabs while a page scrolls, the back key, and two
// fingers holding every list still.
#include <gtest/gtest.h>

#include "engine/core/Screens.h"
#include "engine/input/Input.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "layout/screens/GameScreen.h"
#include "library/BoardLaunch.h"
#include "library/LevelFlow.h"
#include "library/MainMenuTabsManager.h"
#include "library/MenuScreen.h"
#include "library/OpenLevel.h"
#include "support/BoardPlay.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::TestApp;

// Goes through a whole visit: open a level, leave it, and open another from the same menu. What
// leaving must clear is checked before the second level is tapped.
TEST(MainMenuPlayTest, ALevelOpenedFromTheMenuAndLeftReturnsToTheMenu) {
    TestApp app;
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    ASSERT_TRUE(app.Click("MyWorkButton"));
    ASSERT_TRUE(app.Click("AllLevelsButton"));
    ASSERT_TRUE(app.Click("Level3"));
    // Opening takes time behind a fader. The wait lets it finish, so that the menu is hidden and
    // the start event sent before either is checked.
    app.Wait(MenuScreen::kOpenSeconds);
    ASSERT_EQ(gm.imgName, "Level3");
    EXPECT_FALSE(gm.MainMenu->ActiveSelf());
    EXPECT_TRUE(app.Analytics().Contains("Level_3_Started", "Level_Start"));

    ASSERT_TRUE(app.Click("BackButton"));
    app.Wait(1);
    EXPECT_FALSE(app.GetEngine().QuitRequested()) << "leaving a level no longer ends the app";
    EXPECT_TRUE(gm.MainMenu->ActiveInHierarchy());
    EXPECT_TRUE(gm.AllLevelsPanel->ActiveInHierarchy());
    // The level's name and the flow's picture must both be empty again, or the menu would still
    // count as having a level open.
    EXPECT_TRUE(gm.imgName.empty());
    EXPECT_TRUE(gm.Flow().Picture().Empty());
    ASSERT_TRUE(app.Click("Level4")) << "another level opens from there";
    // No wait comes between the tap and this check: the name is set by the tap itself, before the
    // board is up.
    EXPECT_EQ(gm.imgName, "Level4");
}

TEST(MainMenuPlayTest, ATapAsSoonAsTheMenuIsBackOpensTheLevelTapped) {
    // Left untouched (the menu is back at once) and left coloured (back once the thumbnail is
    // written): the first frame the menu shows, a tap on a level is a tap on that level.
    for (bool coloured : {false, true}) {
        SCOPED_TRACE(coloured ? "coloured" : "untouched");
        TestApp app;
        MenuScreen menu(app);
        GameManager& gm = menu.gm();
        ASSERT_TRUE(app.Click("Level3"));
        app.Wait(MenuScreen::kOpenSeconds);
        if (coloured) test::FillCells(app, 4);
        ASSERT_TRUE(app.Click("BackButton"));
        // Steps one frame at a time and stops at the first one that shows the menu. A fixed wait
        // could skip the moment under test, when the first level's leaving may still be finishing.
        // The limit of 120 frames keeps a menu that never returns from hanging the test.
        for (int frame = 0; frame < 120 && !IsShown(gm.MainMenu); ++frame) app.Frames(1);
        ASSERT_TRUE(IsShown(gm.MainMenu));
        ASSERT_TRUE(app.Click("Level4"));
        app.Wait(MenuScreen::kOpenSeconds);
        EXPECT_EQ(gm.imgName, "Level4");
        EXPECT_FALSE(IsShown(gm.MainMenu));
        ASSERT_NE(Game::Instance, nullptr);
        EXPECT_GT(Game::Instance->allSwatchID, 0) << "Level4's board was built";
        // The name alone could be right over the wrong board, so the picture in use is also
        // compared with the one on Level4's button.
        EXPECT_EQ(gm.Flow().Picture(),
                  gm.LevelButtonContainer->FindChild("Level4")->GetComponent<OpenLevel>()->tex);
        // Another second gives late work from leaving Level3 time to run. If it hit the new level,
        // the name, the back button or the swatches would be gone.
        app.Wait(1);
        EXPECT_EQ(gm.imgName, "Level4") << "the first level's leaving does not end this one";
        EXPECT_TRUE(IsShown(gm.BackButton));
        EXPECT_GT(Game::Instance->allSwatchID, 0);
    }
}

// Leaving goes to the library tab even though the level was opened from My Work; both the panels
// and the tab markers have to say so.
TEST(MainMenuPlayTest, ALevelOpenedFromMyWorkReturnsToTheLibraryTab) {
    TestApp app;
    MenuScreen menu(app);
    // Progress and a thumbnail are stored first, then the menu is relaunched to start with them.
    // The manager is fetched only after that, so the reference is not one from before the
    // relaunch.
    menu.StoreInProgress("Level3", 10);
    menu.WriteThumbnail("Level3");
    menu.Relaunch();
    GameManager& gm = menu.gm();
    ASSERT_TRUE(app.Click("MyWorkButton"));
    ASSERT_TRUE(app.Click("Level3")) << "the My Work copy, the one that shows";
    app.Wait(MenuScreen::kOpenSeconds);
    // A level with stored progress reports its start under a name of its own, with _InProgress at
    // the end.
    EXPECT_TRUE(app.Analytics().Contains("Level_3_Started_InProgress", "Level_Start"));
    ASSERT_TRUE(app.Click("BackButton"));
    app.Wait(1);
    EXPECT_TRUE(gm.AllLevelsPanel->ActiveInHierarchy());
    EXPECT_FALSE(gm.MyWorkPanel->ActiveSelf());
    EXPECT_TRUE(gm.AllLevelsActive->ActiveSelf());
    EXPECT_FALSE(gm.MyWorkActive->ActiveSelf());
    EXPECT_TRUE(gm.imgName.empty());
}

TEST(MainMenuPlayTest, ALevelNamedAtLaunchOpensThroughItsButton) {
    TestApp app;
    app.Prefs().SetInt("FTGP", 5);
    // Screens are registered by name for the whole test program, so an earlier test may already
    // have done it.
    if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
    Result<BoardPicture> board = BoardSource::Level("Level5", TILVANE_ASSET_DIR);
    ASSERT_TRUE(board.ok());
    // The pending board has to be set before the screen loads, as the launch picks it up from
    // there. It is moved out of the result, so the check below takes the expected picture from the
    // button instead.
    BoardLaunch::SetPending(std::move(*board));
    app.Load(GameScreen::kName);
    app.Wait(MenuScreen::kOpenSeconds);
    GameManager& gm = *GameManager::Instance;
    EXPECT_EQ(gm.imgName, "Level5");
    EXPECT_EQ(gm.tmpCatName, "Animals") << "the button's category, as after a tap";
    GameObject* button = gm.LevelButtonContainer->FindChild("Level5");
    EXPECT_EQ(gm.Flow().Picture(), button->GetComponent<OpenLevel>()->tex);
    EXPECT_FALSE(gm.MainMenu->ActiveSelf());
    EXPECT_TRUE(app.Analytics().Contains("Level_5_Started", "Level_Start"));
}

TEST(MainMenuPlayTest, WithoutALevelNamedTheMenuShowsAndNothingOpens) {
    TestApp app;
    MenuScreen menu(app);
    // Waits as long as a level needs to open, so one opened by mistake would show in the checks.
    app.Wait(MenuScreen::kOpenSeconds);
    EXPECT_TRUE(menu.gm().MainMenu->ActiveInHierarchy());
    EXPECT_TRUE(menu.gm().imgName.empty());
    EXPECT_TRUE(menu.gm().Flow().Picture().Empty());
}

// The strip changes parent between the page's slot and the pinned target, so the helpers look the
// objects up on every call. The app is declared before the menu because the menu is built from it.
class PinnedTabsTest : public ::testing::Test {
protected:
    GameObject* Strip() { return MainMenuTabsManager::Instance->MainMenuTabs.Get(); }
    GameObject* Target() { return MainMenuTabsManager::Instance->MainMenuTabsTarget.Get(); }
    GameObject* Slot() { return MainMenuTabsManager::Slot(MainMenuTabsManager::Page(0)); }
    // A larger value is higher on the screen.
    float Top(GameObject* o) { return o->GetComponent<RectTransform>()->ScreenRect().yMax(); }
    // Lets a fling glide out and the list settle.
    void Settle() { app.Wait(2); }

    TestApp app;
    MenuScreen menu{app};
};

TEST_F(PinnedTabsTest, TheStripRidesWithThePageUntilItsSlotPassesTheTargetAndBack) {
    ASSERT_EQ(Strip()->Parent(), Slot()) << "at the top of the page it sits in its slot";
    // Drag positions count downwards from the top, unlike ScreenRect: going from 700 to 400 pushes
    // the page up by about 300 pixels.
    app.Drag(270, 700, 270, 400, 0.5f);
    Settle();
    EXPECT_GT(Top(Slot()), Top(Target())) << "the page went up past the pinned place";
    EXPECT_EQ(Strip()->Parent(), Target());
    EXPECT_NEAR(Top(Strip()), Top(Target()), 0.5f);

    // A pull of 600 pixels, twice the way up, so the page surely comes back to its top.
    app.Drag(270, 300, 270, 900, 0.5f);
    Settle();
    EXPECT_NEAR(Top(Slot()), Top(Target()), 0.5f) << "back at the top";
    EXPECT_EQ(Strip()->Parent(), Slot());
    // Pulled further down than its top, the page carries the strip with it.
    app.Press(270, 300);
    // The finger stays down during the checks that follow. Once released, the page would be free
    // to spring back, and there would be no overpull left to measure.
    for (int y = 300; y <= 500; y += 20) app.Move(270, float(y));
    EXPECT_LT(Top(Slot()), Top(Target()));
    EXPECT_EQ(Strip()->Parent(), Slot());
    EXPECT_NEAR(Top(Strip()), Top(Slot()), 0.5f);
    app.Release(270, 500);
}

TEST_F(PinnedTabsTest, TheStripStaysPinnedWhileThePagesGlideSideways) {
    ASSERT_TRUE(app.Click("StoriesPageTab"));
    auto* pager = menu.gm().MainSideScroll->gameObject()->GetComponent<PagedScrollView>();
    int frames = 0;
    // The strip is checked on each frame of the glide. If the glide never began, the loop would
    // check nothing and pass, which is why the frames are counted and compared afterwards.
    for (; pager->IsGliding(); ++frames) {
        EXPECT_EQ(Strip()->Parent(), Target()) << "frame " << frames;
        app.Frames(1);
    }
    EXPECT_GT(frames, 5) << "the pages glided";
    EXPECT_EQ(Strip()->Parent(), MainMenuTabsManager::Slot(MainMenuTabsManager::Page(4)))
        << "at rest, in the new page's slot";
}

// The back key, as the phone reports it: Escape.
TEST(MainMenuPlayTest, TheBackKeyLeavesTheBoardOrItsCardQuitsFromTheMenuAndMyWorkElseDoesNothing) {
    // go brings a fresh menu to the place where Escape is pressed. quits is checked right after
    // the key, leavesTheBoard after a wait. With both false the key must change nothing.
    struct Case {
        const char* where;
        std::function<void(TestApp&, GameManager&)> go;
        bool quits, leavesTheBoard;
    };
    const Case cases[] = {
        {"the board",
         [](TestApp& app, GameManager&) {
             app.Click("Level2");
             app.Wait(MenuScreen::kOpenSeconds);
         },
         false, true},
        {"the library", [](TestApp&, GameManager&) {}, true, false},
        {"My Work", [](TestApp& app, GameManager&) { app.Click("MyWorkButton"); }, true, false},
        {"a level still opening behind the fader",
         [](TestApp& app, GameManager&) {
             app.Click("Level2");
             // Short of the full opening time: the level's name is already set, but the board is
             // not up yet.
             app.Wait(0.6f);
         },
         false, false},
        {"the finished board's card: home, as its home button",
         [](TestApp& app, GameManager&) {
             app.Click("Level2");
             app.Wait(MenuScreen::kOpenSeconds);
             app.Key(Key::F);
             app.Frames(3);
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TestApp app;
        MenuScreen menu(app);
        GameManager& gm = menu.gm();
        c.go(app, gm);
        // A copy, since leaving the board clears the name; the failure message needs the one from
        // before the key.
        const std::string level = gm.imgName;
        app.Key(Key::Escape);
        EXPECT_EQ(app.GetEngine().QuitRequested(), c.quits);
        if (c.quits) continue;
        // Long enough for leaving to finish and for a level still opening to arrive. In that case
        // the menu must end up hidden and the name kept, which shows the key did not stop the
        // opening.
        app.Wait(MenuScreen::kOpenSeconds);
        EXPECT_EQ(gm.MainMenu->ActiveInHierarchy(), c.leavesTheBoard);
        EXPECT_EQ(gm.imgName.empty(), c.leavesTheBoard) << "was " << level;
    }
}

TEST(MainMenuPlayTest, TwoFingersHoldEveryShownListStillAndOneFingerLetsGo) {
    TestApp app;
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    auto* page = MainMenuTabsManager::Page(0)->GetComponent<ScrollRect>();
    auto* pages = gm.MainSideScroll.Get();
    auto* hidden = gm.MyWorkPanel_InProgress->GetComponent<ScrollRect>();
    auto* stopped = MainMenuTabsManager::Page(2)->GetComponent<ScrollRect>();
    // Switched off before the fingers come down, so the end of the test can tell restoring from
    // simply enabling every list.
    stopped->SetEnabled(false);  // switched off by something else

    Input::FingerDown(0, {100, 400});
    Input::FingerDown(1, {300, 400});
    // The lists are switched off in the frame after the second finger lands, not by the touch
    // itself.
    app.Frames(1);
    EXPECT_FALSE(page->Enabled());
    EXPECT_FALSE(pages->Enabled());
    EXPECT_TRUE(hidden->Enabled()) << "only the lists that show";
    // Taken once the list is held and compared exactly: even a small drift during the 300 pixel
    // move fails.
    const float before = page->content->anchoredPosition.y;
    Input::FingerMove(0, {100, 700});
    Input::FingerMove(1, {300, 700});
    app.Frames(3);
    EXPECT_EQ(page->content->anchoredPosition.y, before) << "the fingers move, the list not";
    EXPECT_FALSE(page->Enabled()) << "for as long as both stay down";

    Input::FingerUp(1, {300, 700});
    app.Frames(1);
    EXPECT_TRUE(page->Enabled()) << "one finger: on again the next frame";
    EXPECT_TRUE(pages->Enabled());
    EXPECT_FALSE(stopped->Enabled()) << "what was off before stays off";
    // The input state is shared and not part of the app, so the last finger is lifted too and does
    // not stay down for a later test.
    Input::FingerUp(0, {100, 700});
    app.Frames(1);
}

}  // namespace
}  // namespace tv
