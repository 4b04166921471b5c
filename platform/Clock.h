#pragma once
// Local calendar time for the game, with a settable "now" so tests and scripts can pin the date
// (the events calendar depends on today's date), plus the small calendar arithmetic and the US
// English month and day names the calendar shows.
#include <compare>
#include <string_view>

#include "platform/Result.h"

namespace tv {

// A civil date and time with no time zone attached. weekday: 0 = Sunday .. 6 = Saturday.
// Comparisons order by date and time (weekday follows from the date).
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..DaysInMonth
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 1 January 1970 was a Thursday

    auto operator<=>(const DateTime&) const = default;
};

class Clock {
public:
    // The current local time: the real one, or the set instant plus the real time elapsed since.
    static DateTime Now();

    // Pins "now" to a local time given as "YYYY-MM-DD", "YYYY-MM-DD HH:MM" or
    // "YYYY-MM-DD HH:MM:SS" ("T" may replace the space). Time then runs on from there.
    static Status SetNow(std::string_view text);
    // Back to the real local time.
    static void ClearNow();

    // Parses the forms SetNow accepts; the reason names the first thing wrong.
    static Result<DateTime> Parse(std::string_view text);
    // A valid DateTime with its weekday filled in; fields out of range fail.
    static Result<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                 int second = 0);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static int Weekday(int year, int month, int day);  // 0 = Sunday

    // Moves by whole days; the time of day stays.
    static DateTime AddDays(const DateTime& from, int days);
    // Moves by calendar months, keeping the day of month but clamping it to the last day of the
    // target month (31 January + 1 month = 28 or 29 February).
    static DateTime AddMonths(const DateTime& from, int months);
    static DateTime AddSeconds(const DateTime& from, long long seconds);

    // US English names; month 1..12, weekday 0..6 (Sunday first). Out of range gives "".
    static std::string_view MonthName(int month);
    static std::string_view MonthAbbreviation(int month);
    static std::string_view DayName(int weekday);
};

}  // namespace tv
