/*
 * Rounds the month up to whole weeks: offset 6 and 30 days give 42 / 7 = 6 rows, so 42 cells.
 */
#include "calendar/MonthGrid.h"

#include "platform/Clock.h"

namespace tv {

MonthGrid MonthGrid::Of(int year, int month) {
    MonthGrid grid;
    grid.offset = Clock::Weekday(year, month, 1);
    grid.days = Clock::DaysInMonth(year, month);
    grid.cells = 7 * ((grid.days + grid.offset + 6) / 7);
    return grid;
}

}  // namespace tv
