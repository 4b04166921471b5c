// The daily rewards: the week's rules over calendar days (midnight, a missed day, months and
// years, a clock set back), and the panel on the real main screen across three days and a
// missed one, with the panel left open over midnight.
#include <gtest/gtest.h>

#include <string>

#include "common/SoundFX.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/MenuScreen.h"
#include "platform/Clock.h"
#include "shell/DailyRewardsBook.h"
#include "shell/DailyRewardsView.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::TestApp;
using Book = DailyRewardsBook;

// The clock goes back to the real time when a test ends, whatever it pinned.
struct RealClockAfter {
    ~RealClockAfter() { Clock::ClearNow(); }
};

DateTime At(const char* text) {
    Result<DateTime> t = Clock::Parse(text);
    EXPECT_TRUE(t.ok()) << text;
    return *t;
}

TEST(DailyRewardsBookTest, OneClaimPerDayAStreakAndAResetAfterAMissedDay) {
    RealClockAfter clock;
    TestApp app;
    const struct {
        const char* when;
        int claims;  // the day claimed (0..6), or -1
        int streak;  // after the claim
    } steps[] = {
        {"2026-12-30 10:00", 0, 1},      // the first claim
        {"2026-12-30 23:59:59", -1, 1},  // the same day, to its last second
        {"2026-12-31 00:00:00", 1, 2},   // just past midnight
        {"2027-01-01 08:00", 2, 3},      // into a new year
        {"2026-12-31 12:00", -1, 3},     // a clock set back cannot claim again
        {"2027-01-03 09:00", 0, 1},      // 2 January was missed
        {"2027-01-04 09:00", 1, 2},      // day 2
        {"2027-01-05 09:00", 2, 3},      // day 3
        {"2027-01-06 09:00", 3, 4},      // day 4
        {"2027-01-07 09:00", 4, 5},      // day 5
        {"2027-01-08 09:00", 5, 6},      // day 6
        {"2027-01-09 09:00", 6, 7},      // day 7
        {"2027-01-10 09:00", 0, 8},      // a new week; the streak goes on
        {"2027-03-01 09:00", 0, 1},      // after February, missed
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.when);
        EXPECT_EQ(Book::StatusOn(At(step.when)).claimable, step.claims >= 0);
        EXPECT_EQ(Book::Claim(At(step.when)), step.claims);
        const Book::Status after = Book::StatusOn(At(step.when));
        EXPECT_FALSE(after.claimable);
        EXPECT_EQ(after.streak, step.streak);
        EXPECT_EQ(after.claimedInWeek, (step.streak - 1) % Book::kDays + 1);
    }
    EXPECT_EQ(app.Prefs().GetString("DailyRewards_LastClaim"), "2027-03-01");
}

TEST(DailyRewardsBookTest, ClaimsAddTheirDaysChargesAndADamagedDateCountsAsNoClaim) {
    RealClockAfter clock;
    TestApp app;
    for (const char* day : {"2027-01-03", "2027-01-04", "2027-01-05", "2027-01-06"})
        Book::Claim(At(day));
    EXPECT_EQ(Book::Charges(Book::Power::Explosion), 1 + 2);
    EXPECT_EQ(Book::Charges(Book::Power::Magic), 1);
    EXPECT_EQ(Book::Charges(Book::Power::Auto), 1);
    EXPECT_EQ(Book::Charges(Book::Power::Timer), 0);
    EXPECT_EQ(app.Prefs().GetInt("PowerCharges_Explosion"), 3);

    app.Prefs().SetString("DailyRewards_LastClaim", "yesterday-ish");
    const Book::Status s = Book::StatusOn(At("2027-01-06"));
    EXPECT_TRUE(s.claimable);
    EXPECT_EQ(s.day, 0);
}

TEST(DailyRewardsBookTest, DayNumbersCountAcrossMonthsLeapDaysAndYears) {
    EXPECT_EQ(Book::DayNumber(1970, 1, 1), 0);
    EXPECT_EQ(Book::DayNumber(2024, 3, 1) - Book::DayNumber(2024, 2, 28), 2);
    EXPECT_EQ(Book::DayNumber(2027, 1, 1) - Book::DayNumber(2026, 12, 31), 1);
    EXPECT_EQ(Book::DayNumber(2100, 3, 1) - Book::DayNumber(2100, 2, 28), 1);
}

class DailyRewardsPanelTest : public ::testing::Test {
protected:
    RealClockAfter clock;
    TestApp app{TestApp::Options{.now = "2027-01-03 09:00"}};
    MenuScreen menu{app};

    DailyRewardsView& View() {
        return *menu.gm().DailyRewardsPanel->GetComponentInChildren<DailyRewardsView>();
    }
    std::string ClaimLabel() { return View().ClaimLabel->text; }
    bool CanClaim() { return View().ClaimButton->interactable; }
    int ClaimSounds() { return SoundFX::Instance->DailyRewardClaimAS->PlayCount(); }
    int Checked() {
        int n = 0;
        for (const auto& d : View().days) n += IsShown(d.claimedMark);
        return n;
    }
    void OpenPanel() {
        ASSERT_TRUE(app.Click("MenuSideButton"));
        app.Wait(0.4f);
        ASSERT_TRUE(app.Click("DailyRewardsButton"));
        app.Frames(2);
    }
    void Claim() {
        ASSERT_TRUE(app.Click("DailyRewardsPanel/Card/ClaimButton"));
        app.Frames(2);
    }
};

TEST_F(DailyRewardsPanelTest, ThreeDaysInARowThenAMissedDayStartsTheWeekAgain) {
    OpenPanel();
    EXPECT_EQ(ClaimLabel(), "Claim day 1");
    EXPECT_EQ(View().StreakText->text, "Streak: 0 days");
    Claim();
    EXPECT_EQ(ClaimSounds(), 1);
    EXPECT_EQ(app.Analytics().Count("Daily_Reward_Claimed"), 1);
    EXPECT_EQ(ClaimLabel(), "Come back tomorrow");
    EXPECT_FALSE(CanClaim());
    EXPECT_EQ(Checked(), 1);
    EXPECT_EQ(View().StreakText->text, "Streak: 1 day");

    // Left open over midnight: the new day's claim appears without reopening.
    ASSERT_TRUE(Clock::SetNow("2027-01-03 23:59:59").ok());
    app.Frames(2);
    EXPECT_FALSE(CanClaim());
    ASSERT_TRUE(Clock::SetNow("2027-01-04 00:00:01").ok());
    app.Frames(2);
    EXPECT_TRUE(CanClaim());
    EXPECT_EQ(ClaimLabel(), "Claim day 2");
    Claim();
    EXPECT_EQ(Checked(), 2);

    // The third day, at the next launch.
    app.Key(Key::Escape);
    app.Frames(2);
    ASSERT_FALSE(IsShown(menu.gm().DailyRewardsPanel)) << "back closes the panel";
    ASSERT_TRUE(Clock::SetNow("2027-01-05 18:00").ok());
    menu.Relaunch();
    OpenPanel();
    EXPECT_EQ(ClaimLabel(), "Claim day 3");
    Claim();
    EXPECT_EQ(View().StreakText->text, "Streak: 3 days");
    EXPECT_EQ(View().ChargesText->text,
              "Your charges: Explosion 1, Magic 1, Auto fill 1, Timer fill 0");

    // 6 January is missed.
    ASSERT_TRUE(Clock::SetNow("2027-01-07 08:00").ok());
    menu.Relaunch();
    OpenPanel();
    EXPECT_EQ(ClaimLabel(), "Claim day 1");
    EXPECT_EQ(Checked(), 0);
    EXPECT_EQ(View().StreakText->text, "Streak: 0 days");
    Claim();
    EXPECT_EQ(View().StreakText->text, "Streak: 1 day");
    EXPECT_EQ(ClaimSounds(), 1) << "the sound player is the new screen's";
    EXPECT_EQ(app.Prefs().GetInt("PowerCharges_Explosion"), 2);
}

TEST_F(DailyRewardsPanelTest, TheReadyDotsGoWithTheClaimAndComeBackAfterMidnight) {
    auto dot = [&](const char* control) {
        GameObject* o = app.Find(std::string(control) + "/RewardReady");
        return o && o->ActiveInHierarchy();
    };
    EXPECT_TRUE(dot("MenuSideButton")) << "a first claim is waiting";
    OpenPanel();
    EXPECT_TRUE(dot("DailyRewardsButton"));
    Claim();
    app.Wait(1.1f);  // the dots look once a second
    EXPECT_FALSE(dot("DailyRewardsButton"));
    ASSERT_TRUE(Clock::SetNow("2027-01-04 00:00:05").ok());
    app.Wait(1.1f);
    EXPECT_TRUE(dot("DailyRewardsButton")) << "the new day's claim";
}

}  // namespace
}  // namespace tv
