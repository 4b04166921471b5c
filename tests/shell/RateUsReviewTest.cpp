// The rate-us panel's start count over launches of the real main screen, its two controls, and
// the review request: once, at the third completed picture of a run, never for a shape change,
// and silent when the platform's flow refuses.
#include <gtest/gtest.h>

#include "common/AppAddresses.h"

#include <functional>
#include <string>

#include "engine/core/Screens.h"
#include "layout/screens/GameScreen.h"
#include "library/MenuScreen.h"
#include "platform/Log.h"
#include "shell/RateUs_Update.h"
#include "shell/ReviewPrompt.h"
#include "support/BoardPlay.h"
#include "support/ScopedService.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::TestApp;

const std::string kStorePage = AppAddresses::StorePage();

// A start of the main screen as a launch makes it, without MenuScreen's returning player.
void Start(TestApp& app) {
    // Start is called several times in one test, so the screen is registered only if no earlier
    // call has done it.
    if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
    app.Prefs().SetInt("FTGP", 5);
    app.Load(GameScreen::kName);
    app.Frames(1);
}

// A missing instance counts as a hidden panel, so this can be asked at any point of a launch.
bool PanelShown() {
    return RateUs_Update::Instance && IsShown(RateUs_Update::Instance->RateUsPanel);
}

TEST(RateUsTest, ShowsAtTheSecondStartOnlyUnlessTheRateControlWasUsed) {
    struct Case {
        const char* name;
        std::function<void(TestApp&)> duringFirstStart;
        bool shownAtSecond;
        // Every start adds one to the stored count, and the panel shows when it reaches 2. Left
        // alone it goes 1, 2, 3; the rate control stores 99 during the first start, so the next
        // two make 100 and 101 and the count never passes through 2.
        int countAfterThree;
    };
    const Case cases[] = {
        {"left alone", [](TestApp&) {}, true, 3},
        {"rated from the side menu at once",
         [](TestApp& app) {
             ASSERT_TRUE(app.Click("MenuSideButton"));
             app.Wait(0.4f);
             ASSERT_TRUE(app.Click("RateButton"));
         },
         false, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp app;
        Start(app);
        EXPECT_FALSE(PanelShown()) << "first start";
        EXPECT_EQ(app.Prefs().GetInt("RateUs_Update_launch"), 1);
        c.duringFirstStart(app);
        Start(app);
        EXPECT_EQ(PanelShown(), c.shownAtSecond) << "second start";
        // Closing with the later control leaves the count alone: the third start still takes it
        // from 2 to 3.
        if (PanelShown()) {
            ASSERT_TRUE(app.Click("LaterButton"));
        }
        EXPECT_FALSE(PanelShown());
        Start(app);
        EXPECT_FALSE(PanelShown()) << "third start";
        EXPECT_EQ(app.Prefs().GetInt("RateUs_Update_launch"), c.countAfterThree);
    }
}

TEST(RateUsTest, TheRateControlStores99OpensTheStorePageAndHidesThePanel) {
    TestApp app;
    Start(app);
    // The second start is the one that shows the panel, so the count is 2 when the control
    // replaces it with 99.
    Start(app);
    ASSERT_TRUE(PanelShown());
    ASSERT_TRUE(app.Click("RateNowButton"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(app.Prefs().GetInt("RateUs_Update_launch"), 99);
    ASSERT_FALSE(app.Desktop().urlOpener.Requests().empty());
    EXPECT_EQ(app.Desktop().urlOpener.Requests().back().url, kStorePage);
    EXPECT_TRUE(app.Desktop().urlOpener.Requests().back().accepted);
}

// Counts the matching lines of the whole capture, so the result is a running total and not the
// number since the last call.
int AskLines(const LogCapture& log) {
    int n = 0;
    for (const std::string& line : log.Lines())
        n += line.find("ASK FOR REVIEW") != std::string::npos;
    return n;
}

// Plays one level from the menu and back to it, so calls can follow one another. Each capture is
// waited for before the next control is clicked. A failed ASSERT ends only this helper, not the
// test that called it.
void CompleteAndGoHome(TestApp& app, const std::string& level, bool changeShapeFirst) {
    ASSERT_TRUE(app.Click(level));
    app.Wait(MenuScreen::kOpenSeconds);
    ASSERT_EQ(GameManager::Instance->imgName, level);
    app.Key(Key::F);
    app.Wait(1);
    test::WaitForTheCapture(app);
    if (changeShapeFirst) {
        // A new shape on the finished picture captures it again; that completes nothing.
        ASSERT_TRUE(app.Click("LevelCompleteCircle"));
        app.Wait(1);
        test::WaitForTheCapture(app);
    }
    ASSERT_TRUE(app.Click("HomeButton"));
    app.Wait(1);
}

TEST(ReviewTest, TheThirdCompletionOfARunAsksOnceAndShapeChangesDoNotCount) {
    TestApp app;
    MenuScreen menu(app);
    LogCapture log;
    const char* levels[] = {"Level1", "Level2", "Level3", "Level4"};
    // Running totals of the log line: the third completion brings the only one, and the fourth
    // leaves it at 1.
    const int asksAfter[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(levels[i]);
        // Only the first level gets a shape change. If that counted as a completion, the stored
        // count would be 2 after Level1 instead of 1, and the request would come one level early.
        CompleteAndGoHome(app, levels[i], i == 0);
        EXPECT_EQ(app.Prefs().GetInt("LevelCompleteReview"), i + 1);
        EXPECT_EQ(AskLines(log), asksAfter[i]);
    }
    EXPECT_EQ(app.Desktop().reviewFlow.InfoRequests(), 1);
    EXPECT_EQ(app.Desktop().reviewFlow.Launches(), 1);
    EXPECT_FALSE(menu.gm()._playReviewInfo) << "the information is let go once the flow ends";
}

// A flow whose information request fails, as a phone without the store does.
class RefusingReviewFlow : public ReviewFlow {
public:
    // Answers before it returns, so the caller's callback runs inside its own call to RequestInfo.
    void RequestInfo(std::function<void(const Status& status)> done) override {
        ++requests;
        done(Status::Fail("the store is not installed"));
    }
    // Never expected to run; it counts and finishes at once, so an unwanted launch shows up as a
    // number and not as a sequence that never ends.
    void Launch(std::function<void()> done) override {
        ++launches;
        done();
    }
    int requests = 0, launches = 0;
};

TEST(ReviewTest, AFailedInformationRequestEndsTheSequenceWithoutALaunch) {
    TestApp app;
    MenuScreen menu(app);
    RefusingReviewFlow refusing;
    // Declared after `refusing`, so it is destroyed first and the replacement flow outlives the
    // swap. The menu already exists by now, so the manager has to pick up the service when it
    // asks, which the last check confirms.
    test::ScopedService swap(&Services::reviewFlow, &refusing);
    GameManager& gm = menu.gm();
    // Two calls more than the third, where the request is due, so a retry after the failure would
    // push the number of requests above 1.
    for (int i = 0; i < 5; ++i) gm.AskForReview();
    app.Frames(3);
    EXPECT_EQ(refusing.requests, 1) << "no retry in this run";
    EXPECT_EQ(refusing.launches, 0);
    EXPECT_FALSE(gm._playReviewInfo);
    EXPECT_EQ(gm._reviewManager, &refusing);
}

}  // namespace
}  // namespace tv
