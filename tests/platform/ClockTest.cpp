// Date parsing, the settable clock and the calendar arithmetic the events calendar relies on.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/Clock.h"

namespace tv {
namespace {

DateTime Date(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
    auto made = Clock::Make(y, m, d, hh, mm, ss);
    EXPECT_TRUE(made.ok()) << made.error();
    return made.ok() ? *made : DateTime{};
}

TEST(ClockTest, ParsesTheAcceptedForms) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    const Case cases[] = {
        {"2025-03-10", Date(2025, 3, 10)},
        {"2025-03-10 14:30", Date(2025, 3, 10, 14, 30)},
        {"2025-03-10T14:30", Date(2025, 3, 10, 14, 30)},
        {"2025-03-10T14:30:59", Date(2025, 3, 10, 14, 30, 59)},
        {"2024-02-29 23:59:59", Date(2024, 2, 29, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = Clock::Parse(c.text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_EQ(*parsed, c.expected);
    }
    EXPECT_EQ(Clock::Parse("2025-03-10")->weekday, 1);  // a Monday
}

TEST(ClockTest, RejectsBadTextWithAReason) {
    Clock::ClearNow();
    struct Case {
        const char* text;
        const char* reason;  // a fragment of the error
    };
    const Case cases[] = {
        {"", "YYYY-MM-DD"},
        {"2025-3-10", "YYYY-MM-DD"},
        {"10/03/2025", "YYYY-MM-DD"},
        {"2025-13-01", "month"},
        {"2025-00-10", "month"},
        {"2023-02-29", "day 29"},
        {"2025-04-31", "day 31"},
        {"2025-03-10 24:00", "hour"},
        {"2025-03-10 12:60", "minute"},
        {"2025-03-10 12:30:60", "second"},
        {"2025-03-10X12:30", "'T'"},
        {"2025-03-10 1230", "HH:MM"},
        {"2025-03-10 12:30:00Z", ":SS"},
        {"2025-03-10 ", "HH:MM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Status status = Clock::SetNow(c.text);
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.error().find(c.reason), std::string::npos) << status.error();
    }
    EXPECT_GE(Clock::Now().year, 2024) << "a refused text leaves the clock alone";
}

TEST(ClockTest, BadTextIsEchoedCutAndEscaped) {
    const std::string text = "2025-03-10\x1b[2J" + std::string(5000, '9');
    Result<DateTime> parsed = Clock::Parse(text);
    ASSERT_FALSE(parsed.ok());
    EXPECT_LT(parsed.error().size(), 150u) << parsed.error();
    EXPECT_NE(parsed.error().find("\"2025-03-10\\x1B[2J999"), std::string::npos) << parsed.error();
    EXPECT_NE(parsed.error().find("...\""), std::string::npos) << parsed.error();
}

// The pinned time is process-wide: always hand the real clock back.
class ClockPinTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::ClearNow(); }
};

TEST_F(ClockPinTest, SetNowRunsOnFromTheSetInstant) {
    ASSERT_TRUE(Clock::SetNow("2025-12-31 23:59:59").ok());
    const DateTime start = Clock::Now();
    EXPECT_GE(start, Date(2025, 12, 31, 23, 59, 59));
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const DateTime later = Clock::Now();
    EXPECT_GE(later, Date(2026, 1, 1, 0, 0, 0));
    EXPECT_LE(later, Date(2026, 1, 1, 0, 0, 30));
    EXPECT_EQ(later.weekday, 4);  // 1 January 2026 is a Thursday

    Clock::ClearNow();
    EXPECT_GE(Clock::Now().year, 2024);
}

TEST(ClockTest, DaysInMonthAndWeekdays) {
    EXPECT_EQ(Clock::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(Clock::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(Clock::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(Clock::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(Clock::DaysInMonth(2025, 4), 30);
    EXPECT_EQ(Clock::DaysInMonth(2025, 12), 31);
    EXPECT_EQ(Clock::DaysInMonth(2025, 13), 0);
    EXPECT_EQ(Clock::Weekday(1970, 1, 1), 4);
    EXPECT_EQ(Clock::Weekday(2024, 3, 5), 2);   // Tuesday
    EXPECT_EQ(Clock::Weekday(2022, 1, 1), 6);   // Saturday
    EXPECT_EQ(Clock::Weekday(2023, 10, 1), 0);  // Sunday
}

TEST(ClockTest, AddMonthsClampsTheDay) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    const Case cases[] = {
        {Date(2024, 1, 31), 1, Date(2024, 2, 29)},
        {Date(2023, 1, 31), 1, Date(2023, 2, 28)},
        {Date(2023, 3, 31), -1, Date(2023, 2, 28)},
        {Date(2023, 12, 15, 8, 30), 1, Date(2024, 1, 15, 8, 30)},
        {Date(2022, 1, 10), -1, Date(2021, 12, 10)},
        {Date(2024, 2, 29), 12, Date(2025, 2, 28)},
        {Date(2024, 5, 31), -25, Date(2022, 4, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.year << "-" << c.from.month << "-" << c.from.day
                                        << " + " << c.months);
        EXPECT_EQ(Clock::AddMonths(c.from, c.months), c.expected);
    }
}

TEST(ClockTest, AddDaysCrossesMonthsYearsAndLeapDays) {
    EXPECT_EQ(Clock::AddDays(Date(2024, 2, 28), 1), Date(2024, 2, 29));
    EXPECT_EQ(Clock::AddDays(Date(2024, 2, 28), 2), Date(2024, 3, 1));
    EXPECT_EQ(Clock::AddDays(Date(2024, 3, 1), -1), Date(2024, 2, 29));
    EXPECT_EQ(Clock::AddDays(Date(2023, 12, 31, 22, 0), 1), Date(2024, 1, 1, 22, 0));
    EXPECT_EQ(Clock::AddDays(Date(2024, 1, 1), 366), Date(2025, 1, 1));
}

TEST(ClockTest, UsEnglishNames) {
    EXPECT_EQ(Clock::MonthName(1), "January");
    EXPECT_EQ(Clock::MonthName(12), "December");
    EXPECT_EQ(Clock::MonthAbbreviation(3), "Mar");
    EXPECT_EQ(Clock::MonthAbbreviation(9), "Sep");
    EXPECT_EQ(Clock::DayName(0), "Sunday");
    EXPECT_EQ(Clock::DayName(6), "Saturday");
    EXPECT_EQ(Clock::MonthName(0), "");
    EXPECT_EQ(Clock::MonthAbbreviation(13), "");
    EXPECT_EQ(Clock::DayName(7), "");
}

}  // namespace
}  // namespace tv
