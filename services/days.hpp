#pragma once
#include "platform/clock.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Days of the Gregorian calendar, leap years included, as the records, the calendars and the
// date game count them.
namespace sb::days {

using Day = std::chrono::year_month_day;

Day of(const LocalDateTime& at);
Day make(int year, int month, int day);
// "2026-12-24", the form the records keep days in, which sorts as the days do.
std::string text(Day day);
// The date and time as the records keep them: "2026-12-24 09:30:05".
std::string timestamp(const LocalDateTime& at);
// A day from its text form; none when TEXT is no such day.
std::optional<Day> parse(std::string_view text);
Day plus(Day day, int count);
// Days from FROM to TO: 1 for the next day, negative when TO comes first.
int between(Day from, Day to);
// 0 for Sunday to 6 for Saturday.
int weekday(Day day);
// The Monday that begins DAY's week.
Day weekStart(Day day);
int year(Day day);
int month(Day day);
int dayOfMonth(Day day);
int daysInMonth(int year, int month);

struct YearMonth {
    int year = 2000, month = 1;
    bool operator==(const YearMonth&) const = default;
};
// The month STEPS months after (or, negative, before) FROM.
YearMonth addMonths(YearMonth from, int steps);

// The seven weekday names, Sunday first: "일요일" .. "토요일".
extern const char* const kWeekdayNames[7];

// "12월 1일", as the pages name a day.
std::string monthDayText(Day day);

}  // namespace sb::days
