// The side menu, the rate-us panel and the daily rewards through the real program, as scripts
// drive it across launches on one data directory: the panel at the second start only, the
// side menu's double press, help from it, and the rewards on three days in a row (pinned with
// --now) and after a missed day. The scripts are the ones docs/side-menu.md shows.
#include <gtest/gtest.h>

#include <string>

#include "platform/ScratchDir.h"
#include "support/ProgramRun.h"

namespace tv {
namespace {

using test::ScratchDir;

class SideMenuProgram : public ::testing::Test {
protected:
    test::Outcome Launch(const std::string& now, const std::string& script) {
        ScratchDir::Write(dir.File("menu.txt"), "wait 2.5\nexpect screen Game\n" + script);
        return test::Tilvane(dir,
                             {"--headless", "--now", now, "--data-dir", dir.File("data"),
                              "--script", dir.File("menu.txt")},
                             120);
    }
    ScratchDir dir;
};

TEST_F(SideMenuProgram, RateUsAtTheSecondStartTheDoublePressHelpAndThreeDaysOfRewards) {
    // Day one, first start: no rate-us panel; the side menu's double press closes it 0.35 s
    // after the first press; help opens from it; day 1's reward is claimed.
    test::Outcome first = Launch("2027-01-03 21:00",
                                 "expect hidden RateUsPanel\n"
                                 "expect pref RateUs_Update_launch 1\n"
                                 "click MenuSideButton\nwait 0.4\n"
                                 "expect shown SideMenu\nexpect hidden MenuSideButton\n"
                                 "click CloseSideMenuButton\nwait 0.2\n"
                                 "expect shown SideMenu\n"
                                 "key escape\nwait 0.1\n"
                                 "expect shown SideMenu\n"
                                 "wait 0.1\n"
                                 "expect hidden SideMenu\nexpect shown MenuSideButton\n"
                                 "wait 0.3\nexpect hidden SideMenu\n"
                                 "click MenuSideButton\nwait 0.4\n"
                                 "click SideHelpButton\nwait 0.2\nexpect shown HelpPanel\n"
                                 "key escape\nwait 0.2\nexpect hidden HelpPanel\n"
                                 "expect shown SideMenu\n"
                                 "click DailyRewardsButton\nwait 0.4\n"
                                 "expect text ClaimButton Claim day 1\n"
                                 "click ClaimButton\nwait 0.2\n"
                                 "expect text ClaimButton Come back tomorrow\n"
                                 "expect pref DailyRewards_Streak 1\n"
                                 "expect pref PowerCharges_Explosion 1\nquit\n");
    ASSERT_EQ(first.code, 0) << first.err << first.out;

    // Day two, second start: the rate-us panel, closed with "Later"; day 2's reward.
    test::Outcome second = Launch("2027-01-04 08:00",
                                  "expect shown RateUsPanel\nclick LaterButton\nwait 0.4\n"
                                  "expect hidden RateUsPanel\n"
                                  "click MenuSideButton\nwait 0.4\n"
                                  "click DailyRewardsButton\nwait 0.4\n"
                                  "expect text ClaimButton Claim day 2\n"
                                  "click ClaimButton\nwait 0.2\n"
                                  "expect text Streak Streak: 2 days\nquit\n");
    ASSERT_EQ(second.code, 0) << second.err << second.out;

    // Day three, third start: no panel again; day 3's reward.
    test::Outcome third = Launch("2027-01-05 12:00",
                                 "expect hidden RateUsPanel\n"
                                 "click MenuSideButton\nwait 0.4\n"
                                 "click DailyRewardsButton\nwait 0.4\n"
                                 "click ClaimButton\nwait 0.2\n"
                                 "expect text Streak Streak: 3 days\n"
                                 "expect pref PowerCharges_Auto 1\nquit\n");
    ASSERT_EQ(third.code, 0) << third.err << third.out;

    // 6 January missed: the week starts again at day 1.
    test::Outcome missed = Launch("2027-01-07 12:00",
                                  "click MenuSideButton\nwait 0.4\n"
                                  "click DailyRewardsButton\nwait 0.4\n"
                                  "expect text Streak Streak: 0 days\n"
                                  "expect text ClaimButton Claim day 1\n"
                                  "click ClaimButton\nwait 0.2\n"
                                  "expect text Streak Streak: 1 day\n"
                                  "expect pref PowerCharges_Explosion 2\n"
                                  "expect pref RateUs_Update_launch 4\nquit\n");
    ASSERT_EQ(missed.code, 0) << missed.err << missed.out;
}

}  // namespace
}  // namespace tv
