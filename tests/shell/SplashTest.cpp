// The launch as the program runs it: the splash screen first, the review counter of the run
// cleared before the main screen exists, the main screen a second of game time later (not
// while the game's time stands still), and a reload of the main screen that leaves the
// splash's work alone.
#include <gtest/gtest.h>

#include "common/LevelKeys.h"
#include "common/MainScreen.h"
#include "engine/core/Ref.h"
#include "engine/core/Screens.h"
#include "engine/core/Time.h"
#include "layout/screens/GameScreen.h"
#include "layout/screens/SplashScreen.h"
#include "shell/GameManager.h"
#include "shell/mySplash.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

constexpr float kFrame = 1.0f / 60.0f;

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override {
        SplashScreen::Register();
        GameScreen::Register();
    }
    // The program's start: the first screen is built before the first frame.
    void Launch() { app.Load(SplashScreen::kName); }
    bool SplashShown() const { return app.Find("Splash") != nullptr; }
    int32_t ReviewCounter() { return app.Prefs().GetInt(LevelKeys::kLevelCompleteReview, -1); }
    TestApp app;
};

TEST_F(SplashTest, LaunchShowsTheSplashForASecondThenTheMainScreen) {
    app.Prefs().SetInt(LevelKeys::kLevelCompleteReview, 3);  // left over from the last run
    Launch();
    app.Frames(1);
    EXPECT_EQ(Screens::CurrentName(), SplashScreen::kName);
    EXPECT_EQ(ReviewCounter(), 0) << "cleared on the splash's first frame";
    EXPECT_EQ(GameManager::Instance, nullptr) << "before the main screen exists";

    app.Wait(mySplash::kShowSeconds - 3 * kFrame);
    EXPECT_TRUE(SplashShown()) << "still within its second";
    EXPECT_EQ(Screens::CurrentName(), SplashScreen::kName);

    // The background load takes one more frame after the second is over.
    app.Wait(5 * kFrame);
    EXPECT_EQ(Screens::CurrentName(), MainScreen::kName);
    EXPECT_FALSE(SplashShown());
    EXPECT_EQ(app.Find("SplashCanvas"), nullptr) << "nothing of the splash is left";
    EXPECT_NE(GameManager::Instance, nullptr);
    EXPECT_EQ(ReviewCounter(), 0);
}

TEST_F(SplashTest, TheSplashWaitsWhileTheGamesTimeStandsStill) {
    Launch();
    app.Frames(1);
    Time::SetTimeScale(0);  // as when the app loses focus
    app.Wait(3);
    EXPECT_EQ(Screens::CurrentName(), SplashScreen::kName);
    EXPECT_TRUE(SplashShown());

    Time::SetTimeScale(1);
    app.Wait(mySplash::kShowSeconds + 5 * kFrame);
    EXPECT_EQ(Screens::CurrentName(), MainScreen::kName);
}

TEST_F(SplashTest, AReloadOfTheMainScreenNeverRunsTheSplashAgain) {
    Launch();
    app.Wait(mySplash::kShowSeconds + 5 * kFrame);
    ASSERT_EQ(Screens::CurrentName(), MainScreen::kName);
    ObjRef firstController(GameManager::Instance->gameObject());
    app.Prefs().SetInt(LevelKeys::kLevelCompleteReview, 3);  // three pictures completed

    for (int reload = 0; reload < 2; ++reload) {
        MainScreen::Reload();
        app.Frames(2);
        EXPECT_EQ(Screens::CurrentName(), MainScreen::kName);
        EXPECT_FALSE(SplashShown());
        EXPECT_EQ(ReviewCounter(), 3) << "the counter belongs to the whole run";
    }
    EXPECT_FALSE(firstController) << "the main screen was made anew";
    ASSERT_NE(GameManager::Instance, nullptr);
}

}  // namespace
}  // namespace tv
