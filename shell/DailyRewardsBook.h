#pragma once
// The daily rewards' rules, apart from their panel: a week of seven days, one claim per local
// calendar day, and a streak that a missed day resets to the week's first day. After the
// seventh day the next claim starts a new week. State lives in the store (the last claim's
// date and the streak); "today" is always asked of the Clock at the moment it matters, so a
// claim made just after midnight counts for the new day and --now pins the date.
//
// A clock set back before the last claim cannot claim again: that day waits, as today
// would, until the date has passed the last claim.
#include <array>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace tv {

class DailyRewardsBook {
public:
    static constexpr int kDays = 7;

    enum class Power { Explosion, Magic, Auto, Timer };
    struct Reward {
        Power power;
        int charges;
    };
    // What each day of the week gives: power-up charges, more toward the week's end.
    static const std::array<Reward, kDays>& Week();

    struct Status {
        bool claimable = false;
        int day = 0;            // the day (0..6) that can be claimed, or the next one
        int claimedInWeek = 0;  // days of the shown week already claimed
        int streak = 0;         // days claimed in a row, counting today's once claimed
    };

    // The state for `today` from the stored keys.
    static Status StatusOn(const DateTime& today);
    static Status Now() { return StatusOn(Clock::Now()); }
    // Claims today's reward when it can: stores the date, the streak and the charges. Returns
    // the day claimed (0..6), or -1 when today's is already claimed.
    static int Claim(const DateTime& today);

    static std::string_view ChargesKey(Power power);
    static int Charges(Power power);
    static std::string_view PowerName(Power power);  // as the panel writes it

    // Days since 1 January 1970 of a civil date, so two dates subtract across months and years.
    static long long DayNumber(int year, int month, int day);
    static std::string DateText(const DateTime& date);  // YYYY-MM-DD
};

}  // namespace tv
