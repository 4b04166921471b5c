#pragma once
// One day of the Gregorian calendar and the name the game gives that day's event picture:
// "Event_" day "_" US English month abbreviation "_" year, e.g. Event_5_Mar_2024, whatever the
// locale of the machine that builds it.
#include <string>

namespace tv {

class CalendarDay {
public:
    CalendarDay(int year, int month, int day) : year_(year), month_(month), day_(day) {}

    // The calendar the bundled bucket covers, both ends included.
    static CalendarDay First() { return {2022, 1, 1}; }
    static CalendarDay Last() { return {2027, 12, 31}; }

    static int DaysInMonth(int year, int month);
    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    // Days since 1970-01-01 (negative before it), for stepping and for seeding.
    long Serial() const;
    CalendarDay Next() const;
    std::string EventName() const;
    bool operator==(const CalendarDay&) const = default;

private:
    int year_, month_, day_;
};

}  // namespace tv
