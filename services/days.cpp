#include "services/days.hpp"

#include <cstdio>

namespace sb::days {

using namespace std::chrono;

Day make(int y, int m, int d) { return Day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)}; }

Day of(const LocalDateTime& at) { return make(at.year, at.month, at.day); }

std::string text(Day day) {
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", year(day), month(day), dayOfMonth(day));
    return out;
}

std::string timestamp(const LocalDateTime& at) {
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day, at.hour, at.minute,
                  at.second);
    return out;
}

std::optional<Day> parse(std::string_view text) {
    int y = 0, m = 0, d = 0;
    if (text.size() < 10 || std::sscanf(std::string(text.substr(0, 10)).c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3)
        return std::nullopt;
    Day day = make(y, m, d);
    return day.ok() ? std::optional<Day>(day) : std::nullopt;
}

Day plus(Day day, int count) { return Day{sys_days(day) + std::chrono::days(count)}; }

int between(Day from, Day to) { return static_cast<int>((sys_days(to) - sys_days(from)).count()); }

int weekday(Day day) { return static_cast<int>(std::chrono::weekday(sys_days(day)).c_encoding()); }

Day weekStart(Day day) { return plus(day, -((weekday(day) + 6) % 7)); }

int year(Day day) { return static_cast<int>(day.year()); }
int month(Day day) { return static_cast<int>(static_cast<unsigned>(day.month())); }
int dayOfMonth(Day day) { return static_cast<int>(static_cast<unsigned>(day.day())); }

int daysInMonth(int y, int m) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(y) / std::chrono::month(m) / last).day()));
}

YearMonth addMonths(YearMonth from, int steps) {
    const year_month moved = std::chrono::year(from.year) / std::chrono::month(from.month) + months(steps);
    return {static_cast<int>(moved.year()), static_cast<int>(static_cast<unsigned>(moved.month()))};
}

const char* const kWeekdayNames[7] = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};

std::string monthDayText(Day day) { return std::to_string(month(day)) + "월 " + std::to_string(dayOfMonth(day)) + "일"; }

}  // namespace sb::days
