#include "services/days.hpp"

#include <gtest/gtest.h>

namespace sb {
namespace {

TEST(Days, MonthLengthsFollowTheLeapYearRules) {
    struct Case {
        int year, month, length;
    } cases[] = {
        {2026, 1, 31}, {2026, 2, 28}, {2026, 4, 30}, {2026, 12, 31},
        {2028, 2, 29},  // every fourth year
        {2100, 2, 28},  // but not a century
        {2000, 2, 29},  // unless it divides by 400
    };
    for (const Case& c : cases)
        EXPECT_EQ(days::daysInMonth(c.year, c.month), c.length) << c.year << "-" << c.month;
}

TEST(Days, WeekdaysCountFromSunday) {
    struct Case {
        int year, month, day, weekday;
    } cases[] = {
        {2020, 3, 1, 0},  {2020, 2, 1, 6},   {2026, 12, 1, 2},
        {1970, 1, 1, 4},  {1969, 12, 31, 3}, {2000, 2, 29, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(days::weekday(days::make(c.year, c.month, c.day)), c.weekday)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(Days, StepsMonthsAcrossTheEndsOfYears) {
    struct Case {
        days::YearMonth from;
        int steps;
        days::YearMonth to;
    } cases[] = {
        {{2026, 12}, 1, {2027, 1}}, {{2027, 1}, -1, {2026, 12}}, {{2026, 6}, 0, {2026, 6}},
        {{2026, 3}, -15, {2024, 12}}, {{2026, 11}, 26, {2029, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(days::addMonths(c.from, c.steps), c.to) << c.from.year << "-" << c.from.month << " " << c.steps;
}

TEST(Days, ReadsOnlyRealDaysFromText) {
    EXPECT_EQ(days::parse("2028-02-29 10:00:00"), days::make(2028, 2, 29));
    for (const char* text : {"2026-02-29", "2026-13-01", "2026-12", "", "day"})
        EXPECT_FALSE(days::parse(text)) << text;
}

}  // namespace
}  // namespace sb
