// The calendar's rules: event names, the shape of a month, the day buttons on the real page
// (future days, markers), the arrows' floor, the month and year pickers, and --now.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>

#include "calendar/CalendarScreen.h"
#include "calendar/EventName.h"
#include "calendar/HeaderManager.h"
#include "calendar/MonthGrid.h"
#include "calendar/YearSelector.h"
#include "platform/ScratchDir.h"
#include "support/ProgramRun.h"

namespace tv::test {
namespace {

// The tests climb from plain functions, through the calendar page inside a running app, to the
// whole program started with a script. Page tests pin today's date, move the calendar through its
// own handlers, then read back the target date, the header title and the grid's cells. A month
// change refills the grid, so day buttons are collected again after each one and old pointers are
// not reused.
TEST(EventNameTest, DayWithoutZeroUsEnglishMonthAndFullYear) {
    struct Case {
        int year, month, day;
        const char* name;
    };
    for (const Case& c :
         {Case{2024, 3, 5, "Event_5_Mar_2024"}, Case{2024, 3, 7, "Event_7_Mar_2024"},
          Case{2022, 1, 1, "Event_1_Jan_2022"}, Case{2026, 12, 31, "Event_31_Dec_2026"},
          Case{2025, 9, 10, "Event_10_Sep_2025"}})
        EXPECT_EQ(EventName::Of(c.year, c.month, c.day), c.name);
}

TEST(EventNameTest, NamesStayUsEnglishUnderAnotherLocale) {
    // A program that set a French locale must still name its files in US English.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The text setlocale returns may be overwritten by a later call, so it is copied before the
    // locale changes.
    const std::string keep = previous ? previous : "C";
    std::setlocale(LC_ALL, "fr_FR.UTF-8");
    EXPECT_EQ(EventName::Of(2024, 8, 1), "Event_1_Aug_2024");
    EXPECT_EQ(CalendarManager::FirstTitle(CalendarManager::Date(2024, 8, 1), 8, 1),
              "Thursday,\nAugust\n<color=white><b><size=20>1</size></b></color>");
    // The locale belongs to the whole process, so later tests would inherit the French one without
    // this. The checks above are EXPECTs, which carry on after a failure and so still reach this
    // line.
    std::setlocale(LC_ALL, keep.c_str());
}

TEST(MonthGridTest, WholeWeeksOfSevenStartingOnSunday) {
    struct Case {
        int year, month, offset, days, cells;
    };
    // The offset is the weekday of the 1st, counting Sunday as 0, and cells is offset plus days
    // rounded up to a multiple of 7. January 2022 gives 6 + 31 = 37, so 42 cells; December 2026
    // gives 2 + 31 = 33, so 35.
    for (const Case& c : {Case{2022, 1, 6, 31, 42},   // starts on Saturday
                          Case{2026, 2, 0, 28, 28},   // starts on Sunday, 28 days
                          Case{2026, 12, 2, 31, 35},  // starts on Tuesday
                          Case{2024, 2, 4, 29, 35}}) {
        const MonthGrid grid = MonthGrid::Of(c.year, c.month);
        EXPECT_EQ(grid.offset, c.offset) << c.year << "-" << c.month;
        EXPECT_EQ(grid.days, c.days) << c.year << "-" << c.month;
        EXPECT_EQ(grid.cells, c.cells) << c.year << "-" << c.month;
    }
}

TEST(HeaderManagerTest, SizeTagsAreScaledAndTheRestKept) {
    // The number is multiplied by the factor, 20 * 5 = 100. A value that is not a number, or a tag
    // that is never closed, comes back unchanged.
    EXPECT_EQ(HeaderManager::ScaleSizeTags("a<size=20>1</size>b", 5), "a<size=100>1</size>b");
    EXPECT_EQ(HeaderManager::ScaleSizeTags("<size=x>1</size>", 5), "<size=x>1</size>");
    EXPECT_EQ(HeaderManager::ScaleSizeTags("<size=20", 5), "<size=20");
}

// --- on the real page

TEST(CalendarPageTest, GridCellsPlaceholdersAndDayNamesOfAMonth) {
    CalendarScreen screen("2026-03-10");
    screen.ShowMonth(2022, 1);
    EXPECT_EQ(screen.body().cells.size(), 42u);
    std::vector<GameObject*> days = screen.DayButtons();
    ASSERT_EQ(days.size(), 31u);
    EXPECT_EQ(screen.body().cells[6].Get(), days.front());  // six blanks before Saturday the 1st
    EXPECT_EQ(days.front()->Name(), "Event_1_Jan_2022");
    EXPECT_EQ(days.back()->Name(), "Event_31_Jan_2022");
    EXPECT_EQ(days.front()->Tag(), "EventButton");

    screen.ShowMonth(2026, 2);
    EXPECT_EQ(screen.body().cells.size(), 28u);
    // February 2026 starts on a Sunday, so there are no blanks and the first cell is already a
    // day.
    EXPECT_EQ(screen.body().cells[0].Get(), screen.DayButtons().front());
    // The grid holds the new month only.
    EXPECT_EQ(screen.body().Grid->ChildCount(), 28u);
}

TEST(CalendarPageTest, DaysAfterTodayAreDisabledAndGray) {
    CalendarScreen screen("2025-03-10");
    std::vector<GameObject*> days = screen.DayButtons();  // March 2025, as opened
    ASSERT_EQ(days.size(), 31u);
    for (int day = 1; day <= 31; ++day) {
        // DayButtons leaves out the blank cells, so day n is at index n - 1 whatever weekday the
        // month starts on.
        GameObject* button = days[day - 1];
        // Today itself, the 10th, still counts as clickable; the first disabled day is the 11th.
        EXPECT_EQ(CalendarScreen::Clickable(button), day <= 10) << day;
        if (day > 10) {
            EXPECT_EQ(CalendarScreen::LabelColour(button), ButtonManager::kFutureLabel);
        }
    }
    // Today carries both markers when the calendar opens fresh.
    EXPECT_TRUE(days[9]->FindChild("Active")->ActiveSelf());
    EXPECT_TRUE(days[9]->FindChild("ActiveMain")->ActiveSelf());
    EXPECT_FALSE(days[8]->FindChild("Active")->ActiveSelf());

    // Whole dates are compared, not day numbers: 31 March 2024 is clickable although 31 is more
    // than 10, and 1 April 2025 is disabled although 1 is less.
    screen.ShowMonth(2024, 3);
    for (GameObject* button : screen.DayButtons()) EXPECT_TRUE(CalendarScreen::Clickable(button));
    screen.ShowMonth(2025, 4);
    for (GameObject* button : screen.DayButtons()) EXPECT_FALSE(CalendarScreen::Clickable(button));
}

TEST(CalendarPageTest, ArrowsStopAtJanuary2022AndReduceTheDay) {
    CalendarScreen screen("2025-03-31");
    CalendarManager& cal = screen.calendar();
    cal.OnGoToPreviousOrNextMonthButtonClicked("Prev");  // 31 March -> 28 February
    EXPECT_EQ(cal.targetDateTime.month, 2);
    EXPECT_EQ(cal.targetDateTime.day, 28);
    EXPECT_EQ(screen.DayButtons().size(), 28u);

    screen.ShowMonth(2022, 1);
    // At the floor the arrow does nothing: year, month and grid all stay as they were, with no
    // wrap to December.
    cal.OnGoToPreviousOrNextMonthButtonClicked("Prev");
    EXPECT_EQ(cal.targetDateTime.year, 2022);
    EXPECT_EQ(cal.targetDateTime.month, 1);
    EXPECT_EQ(screen.DayButtons().front()->Name(), "Event_1_Jan_2022");

    // In the month choice the arrows step years, and 2022 is the floor.
    screen.ShowMonth(2022, 6);
    // One press of the title leads from the day grid to the month choice; a second would go on to
    // the year list.
    cal.btnCustomDate();
    EXPECT_TRUE(cal.MonthSelectionPanel->ActiveSelf());
    // A step back would give 2021, so it is refused, and the month stays at June instead of
    // dropping to January.
    cal.OnGoToPreviousOrNextMonthButtonClicked("Prev");
    EXPECT_EQ(cal.targetDateTime.year, 2022);
    EXPECT_EQ(cal.targetDateTime.month, 6);
    cal.OnGoToPreviousOrNextMonthButtonClicked("Next");
    EXPECT_EQ(cal.targetDateTime.year, 2023);
    // During the month choice the header shows the year alone, without a month name.
    EXPECT_EQ(cal.headerManager->Title2(), "2023");
}

// Only years that can be picked are listed: a year before the first events could only be
// shown faded, a row the player cannot use.
TEST(CalendarPageTest, YearListRunsNewestFirstWithOnlyTheYearsThatCanBePicked) {
    CalendarScreen screen("2025-03-10");
    CalendarManager& cal = screen.calendar();
    EXPECT_TRUE(screen.app.Click("CustomDateButton"));
    EXPECT_TRUE(screen.app.Click("CustomDateButton"));
    screen.app.Frames(1);
    EXPECT_TRUE(cal.YearPanel->ActiveSelf());
    EXPECT_FALSE(cal.LeftButton->ActiveSelf());
    std::vector<int> years;
    for (GameObject* entry : cal.YearContentPanel->Children()) {
        const auto* selector = entry->GetComponent<YearSelector>();
        const int year = selector->Year();
        years.push_back(year);
        EXPECT_TRUE(entry->GetComponent<Button>()->interactable) << year;
        EXPECT_EQ(selector->YearText->color.a, 1) << year;
    }
    EXPECT_EQ(years, (std::vector<int>{2025, 2024, 2023, 2022}));

    // A year, then a month: the 31st of March lands on the 30th in April.
    screen.ShowMonth(2025, 3);
    cal.btnSelectMonth(3);
    cal.OnButtonClicked({"31", "31"});  // not reachable in March 2025, but any valid day
    cal.btnCustomDate();
    cal.btnCustomDate();
    cal.btnSelectYear(2023);
    EXPECT_FALSE(cal.YearPanel->ActiveSelf());
    EXPECT_TRUE(cal.MonthSelectionPanel->ActiveSelf());
    EXPECT_TRUE(cal.LeftButton->ActiveSelf());
    cal.btnSelectMonth(4);
    EXPECT_EQ(cal.targetDateTime.year, 2023);
    EXPECT_EQ(cal.targetDateTime.month, 4);
    EXPECT_EQ(cal.targetDateTime.day, 30);
    EXPECT_EQ(cal.headerManager->Title2(), "April 2023");
}

TEST(CalendarProgramTest, NowMovesTheCalendarsToday) {
    ScratchDir dir;
    const std::string script = dir.File("cal.txt");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program reads it.
    std::ofstream(script) << "wait 2.5\nclick DailyPageTab\nwait 0.5\n"
                             "expect text Title2 July 2024\n"
                             "expect shown Event_4_Jul_2024\nquit\n";
    // The data directory lies in this test's own scratch folder, so state saved by other runs
    // cannot affect which month opens.
    const Outcome run = Tilvane(dir,
                                {"--headless", "--offline", "--data-dir", dir.File("data"), "--now",
                                 "2024-07-04", "--script", script},
                                60);
    // The script's expect lines are judged inside the other process, so the exit code is how their
    // result reaches this test; the error output is added to explain a failure.
    EXPECT_EQ(run.code, 0) << run.err;
}

}  // namespace
}  // namespace tv::test
