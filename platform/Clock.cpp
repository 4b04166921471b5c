/*
 * Turns dates into a count of seconds since 1970 and back, and does its day and second arithmetic
 * on that count. SetNow stores a parsed date as such a count together with a steady clock reading,
 * and Now adds the time elapsed since or, with nothing pinned, asks the system for local time. The
 * pin is shared by all threads, so it is touched only under its mutex. Parse checks the shape of a
 * text and leaves the ranges to Make. No time zone enters the arithmetic, so each day has 86400
 * seconds.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>

#include "platform/Printable.h"

namespace tv {
namespace {

constexpr long long kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long DaysFromCivil(long long y, int m, int d) {
    // Years are counted from March here, which puts the leap day at the very end; January and
    // February belong to the year before.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first to round down: year -1
    // gives era -1 and yoe 399, keeping yoe in 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Day of the March-based year, from 0: 1 March gives 2 / 5 + 0 = 0, and 1 January gives (153 *
    // 10 + 2) / 5 + 0 = 306.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 is the distance from 1 March of year 0 to 1970-01-01,
    // so that date comes out as 0.
    return era * 146097 + doe - 719468;
}

DateTime CivilFromSeconds(long long seconds) {
    long long days = seconds / kSecondsPerDay;
    long long rest = seconds % kSecondsPerDay;
    // Times before 1970 leave a negative remainder. For -1 second, days goes from 0 to -1 and rest
    // becomes 86399, which is 23:59:59 on 31 December 1969.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // The leap days are taken out before dividing by 365. On the last day of an era, doe 146096
    // becomes 146096 - 100 + 4 - 1 = 145999, giving year 399 and not 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month index with March as 0. For doy 306 it is 1532 / 153 = 10, which the lines below turn
    // into month 1, day 306 - 306 + 1 = 1.
    const long long mp = (5 * doy + 2) / 153;
    DateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March-based year: January and February move back to the following calendar year.
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    // 1970-01-01 was a Thursday (4).
    t.weekday = static_cast<int>(((days % 7) + 7 + 4) % 7);
    return t;
}

// The inverse of CivilFromSeconds. The weekday field is ignored, so a wrong one in the input does
// no harm.
long long SecondsFromCivil(const DateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + t.hour * 3600LL +
           t.minute * 60LL + t.second;
}

// The steady clock measures the time since pinning, so a change to the system's clock does not
// move a pinned "now".
struct PinnedTime {
    long long seconds;  // civil seconds of the pinned instant
    std::chrono::steady_clock::time_point setAt;
};

std::mutex& PinMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<PinnedTime>& Pin() {
    static std::optional<PinnedTime> pin;
    return pin;
}

// Reads exactly `count` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t count) {
    // Text that ends too early gives no value, so Parse can ask for any field without checking the
    // length first.
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool CharAt(std::string_view text, size_t pos, char c) {
    return pos < text.size() && text[pos] == c;
}

}  // namespace

DateTime Clock::Now() {
    {
        std::lock_guard lock(PinMutex());
        if (const auto& pin = Pin()) {
            const auto elapsed = std::chrono::steady_clock::now() - pin->setAt;
            // The cast drops fractions: 1.9 seconds after pinning counts as 1.
            const auto secs = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
            return CivilFromSeconds(pin->seconds + secs);
        }
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    DateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
    t.weekday = local.tm_wday;
    return t;
}

Status Clock::SetNow(std::string_view text) {
    // Parsing comes before the lock and the assignment, so a bad text leaves an earlier pin in
    // force.
    Result<DateTime> parsed = Parse(text);
    if (!parsed) return Status::Fail(parsed.error());
    std::lock_guard lock(PinMutex());
    Pin() = PinnedTime{SecondsFromCivil(*parsed), std::chrono::steady_clock::now()};
    return Status::Ok();
}

void Clock::ClearNow() {
    std::lock_guard lock(PinMutex());
    Pin().reset();
}

Result<DateTime> Clock::Parse(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(Printable(text)).push_back('"');
    auto year = Digits(text, 0, 4);
    auto month = Digits(text, 5, 2);
    auto day = Digits(text, 8, 2);
    if (!year || !month || !day || !CharAt(text, 4, '-') || !CharAt(text, 7, '-'))
        return Result<DateTime>::Fail("date " + quoted + " is not YYYY-MM-DD");
    int hour = 0, minute = 0, second = 0;
    // A bare date is exactly 10 characters long and means midnight.
    if (text.size() > 10) {
        if (!CharAt(text, 10, ' ') && !CharAt(text, 10, 'T'))
            return Result<DateTime>::Fail("expected ' ' or 'T' after the date in " + quoted);
        auto h = Digits(text, 11, 2);
        auto m = Digits(text, 14, 2);
        if (!h || !m || !CharAt(text, 13, ':'))
            return Result<DateTime>::Fail("time in " + quoted + " is not HH:MM");
        hour = *h;
        minute = *m;
        if (text.size() > 16) {
            auto s = Digits(text, 17, 2);
            // The exact length of 19 refuses anything after the seconds, such as a zone suffix.
            if (!s || !CharAt(text, 16, ':') || text.size() != 19)
                return Result<DateTime>::Fail("seconds in " + quoted + " are not :SS");
            second = *s;
        }
    }
    // "2023-02-29" has the right shape and gets this far; Make refuses it because that February
    // has 28 days.
    Result<DateTime> made = Make(*year, *month, *day, hour, minute, second);
    if (!made) return Result<DateTime>::Fail(made.error() + " in " + quoted);
    return made;
}

Result<DateTime> Clock::Make(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999) return Result<DateTime>::Fail("year out of range 1..9999");
    if (month < 1 || month > 12) return Result<DateTime>::Fail("month out of range 1..12");
    if (day < 1 || day > DaysInMonth(year, month))
        return Result<DateTime>::Fail("day " + std::to_string(day) + " is not in month " +
                                      std::to_string(month) + " of " + std::to_string(year));
    if (hour < 0 || hour > 23) return Result<DateTime>::Fail("hour out of range 0..23");
    if (minute < 0 || minute > 59) return Result<DateTime>::Fail("minute out of range 0..59");
    if (second < 0 || second > 59) return Result<DateTime>::Fail("second out of range 0..59");
    DateTime t{year, month, day, hour, minute, second, Weekday(year, month, day)};
    return t;
}

bool Clock::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Clock::DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int Clock::Weekday(int year, int month, int day) {
    const long long days = DaysFromCivil(year, month, day);
    // The remainder can be negative, so 7 is added before the final modulo: day -1 gives (-1 + 7 +
    // 4) % 7 = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

DateTime Clock::AddDays(const DateTime& from, int days) {
    // The constant is long long, so the product is too; 30000 days is already 2592000000 seconds,
    // more than a 32-bit int holds.
    return AddSeconds(from, days * kSecondsPerDay);
}

DateTime Clock::AddMonths(const DateTime& from, int months) {
    // Months are numbered in one run from year 0, so year ends need no special case. January 2024
    // minus 1 is 24287, which is year 2023 with 11 left over, hence December.
    const int index = from.year * 12 + (from.month - 1) + months;
    DateTime t = from;
    t.year = index >= 0 ? index / 12 : (index - 11) / 12;
    t.month = index - t.year * 12 + 1;
    // The clamped day is not remembered: 31 January 2024 moved twice by one month ends on 29
    // March, but moved once by two months on 31 March.
    t.day = std::min(from.day, DaysInMonth(t.year, t.month));
    t.weekday = Weekday(t.year, t.month, t.day);
    return t;
}

DateTime Clock::AddSeconds(const DateTime& from, long long seconds) {
    return CivilFromSeconds(SecondsFromCivil(from) + seconds);
}

std::string_view Clock::MonthName(int month) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : std::string_view();
}

std::string_view Clock::MonthAbbreviation(int month) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : std::string_view();
}

std::string_view Clock::DayName(int weekday) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return weekday >= 0 && weekday <= 6 ? kNames[weekday] : std::string_view();
}

}  // namespace tv
