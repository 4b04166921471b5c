/*
 * Works out month lengths, day numbers, the following day and event names. The constructor takes
 * its values unchecked, and the month must be 1 to 12 because it indexes the tables here.
 */
#include "tools/bucketgen/CalendarDay.h"

#include <array>

namespace tv {

int CalendarDay::DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

long CalendarDay::Serial() const {
    // Days from civil (Howard Hinnant's algorithm): exact for every Gregorian date.
    const long y = month_ <= 2 ? year_ - 1 : year_;
    // Division rounds toward zero, so negative years are shifted by 399 to round down: -1 gives
    // era -1, not 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Counting months from March puts the leap day at the end of the year. For 1 March 1970 mp and
    // doy are 0, doe is 135139 and the result is 59.
    const long mp = (month_ + 9) % 12;
    const long doy = (153 * mp + 2) / 5 + day_ - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CalendarDay CalendarDay::Next() const {
    if (day_ < DaysInMonth(year_, month_)) return {year_, month_, day_ + 1};
    if (month_ < 12) return {year_, month_ + 1, 1};
    return {year_ + 1, 1, 1};
}

std::string CalendarDay::EventName() const {
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return "Event_" + std::to_string(day_) + "_" + kMonths[static_cast<std::size_t>(month_ - 1)] +
           "_" + std::to_string(year_);
}

}  // namespace tv
