#include "shell/DailyRewardsBook.h"

#include <cstdio>

#include "common/LevelKeys.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

// The stored date of the last claim as a day number; false when absent or not a date (a
// damaged value counts as no claim, which only gives the first day again).
bool LastClaimDay(long long& dayNumber) {
    if (!Prefs::HasKey(LevelKeys::kDailyRewardLastClaim)) return false;
    const Result<DateTime> parsed =
        Clock::Parse(Prefs::GetString(LevelKeys::kDailyRewardLastClaim));
    if (!parsed) return false;
    dayNumber = DailyRewardsBook::DayNumber(parsed->year, parsed->month, parsed->day);
    return true;
}

}  // namespace

const std::array<DailyRewardsBook::Reward, DailyRewardsBook::kDays>& DailyRewardsBook::Week() {
    static const std::array<Reward, kDays> week = {{
        {Power::Explosion, 1},
        {Power::Magic, 1},
        {Power::Auto, 1},
        {Power::Explosion, 2},
        {Power::Magic, 2},
        {Power::Auto, 2},
        {Power::Timer, 3},
    }};
    return week;
}

long long DailyRewardsBook::DayNumber(int year, int month, int day) {
    // Days from civil (proleptic Gregorian), counted from March so the leap day ends a year.
    const int y = year - (month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153LL * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::string DailyRewardsBook::DateText(const DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

DailyRewardsBook::Status DailyRewardsBook::StatusOn(const DateTime& today) {
    Status s;
    long long last = 0;
    if (!LastClaimDay(last)) {
        s.claimable = true;
        return s;
    }
    const int streak = std::max(0, Prefs::GetInt(LevelKeys::kDailyRewardStreak, 0));
    const long long since = DayNumber(today.year, today.month, today.day) - last;
    if (since <= 0) {
        // Claimed today (or the clock went back): today's day shows as claimed.
        s.streak = streak;
        s.claimedInWeek = streak == 0 ? 0 : (streak - 1) % kDays + 1;
        s.day = streak % kDays;
    } else if (since == 1) {
        s.claimable = true;
        s.streak = streak;
        s.day = streak % kDays;
        s.claimedInWeek = s.day;
    } else {
        s.claimable = true;  // a missed day: the week starts again
    }
    return s;
}

int DailyRewardsBook::Claim(const DateTime& today) {
    const Status s = StatusOn(today);
    if (!s.claimable) return -1;
    const Reward reward = Week()[s.day];
    Prefs::SetString(LevelKeys::kDailyRewardLastClaim, DateText(today));
    Prefs::SetInt(LevelKeys::kDailyRewardStreak, s.streak + 1);
    Prefs::SetInt(ChargesKey(reward.power), Charges(reward.power) + reward.charges);
    return s.day;
}

std::string_view DailyRewardsBook::ChargesKey(Power power) {
    switch (power) {
        case Power::Explosion:
            return LevelKeys::kChargesExplosion;
        case Power::Magic:
            return LevelKeys::kChargesMagic;
        case Power::Auto:
            return LevelKeys::kChargesAuto;
        case Power::Timer:
            return LevelKeys::kChargesTimer;
    }
    return LevelKeys::kChargesExplosion;
}

int DailyRewardsBook::Charges(Power power) {
    return std::max(0, Prefs::GetInt(ChargesKey(power), 0));
}

std::string_view DailyRewardsBook::PowerName(Power power) {
    switch (power) {
        case Power::Explosion:
            return "Explosion";
        case Power::Magic:
            return "Magic";
        case Power::Auto:
            return "Auto fill";
        case Power::Timer:
            return "Timer fill";
    }
    return "";
}

}  // namespace tv
