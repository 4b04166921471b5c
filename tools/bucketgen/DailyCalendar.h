#pragma once
// Every day's picture from the first to the last day of the bundled calendar, each one unlike
// every other: a day whose picture repeats an earlier one is painted again with a new seed.
#include <vector>

#include "tools/bucketgen/CalendarDay.h"
#include "tools/levelpng/LevelSource.h"

namespace tv {

class DailyCalendar {
public:
    static std::vector<LevelSource> Make(const CalendarDay& first = CalendarDay::First(),
                                         const CalendarDay& last = CalendarDay::Last());
};

}  // namespace tv
