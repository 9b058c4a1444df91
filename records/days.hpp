#pragma once
#include "platform/clock.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace sb::days

namespace sb::days {

// "12월 1일", as the page names a day.
std::string monthDayText(Day day);

}  // namespace sb::days
