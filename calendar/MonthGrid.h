#pragma once
// The shape of a month on the calendar: weeks start on Sunday, the days before the 1st and
// after the last day are filled with blank cells, and the grid is always whole rows of seven,
// so a month takes 28, 35 or 42 cells.
namespace tv {

struct MonthGrid {
    int offset = 0;  // blank cells before the 1st: its weekday, Sunday 0 .. Saturday 6
    int days = 0;    // days in the month
    int cells = 0;   // 7 x the number of rows

    int Trailing() const { return cells - offset - days; }

    static MonthGrid Of(int year, int month);
};

}  // namespace tv
