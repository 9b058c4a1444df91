#include "games/words/game_month_check.hpp"

#include "games/words/game_month.hpp"
#include "services/days.hpp"

#include <algorithm>
#include <map>
#include <regex>

namespace sb {
namespace {

constexpr int kYear = GameMonth::kYear;
constexpr std::size_t kQuestionsPerMonth = 3;

// The days a question may name, in the year the quiz asks about (the lunar ones move every year).
const std::map<std::string, std::pair<int, int>>& namedDays() {
    static const std::map<std::string, std::pair<int, int>> days = {
        {"신정", {1, 1}},    {"설날", {1, 25}},   {"정월 대보름", {2, 8}}, {"삼일절", {3, 1}},
        {"식목일", {4, 5}},  {"부처님 오신 날", {4, 30}}, {"어린이날", {5, 5}}, {"어버이날", {5, 8}},
        {"현충일", {6, 6}},  {"제헌절", {7, 17}}, {"광복절", {8, 15}},   {"추석", {10, 1}},
        {"개천절", {10, 3}}, {"한글날", {10, 9}}, {"성탄절", {12, 25}},
    };
    return days;
}

int weekdayIndex(const std::string& name) {
    for (int i = 0; i < 7; ++i)
        if (name == days::kWeekdayNames[i]) return i;
    return -1;
}

// The answer to QUESTION about MONTH, worked out from the calendar; or why it cannot be.
struct Worked {
    std::optional<std::string> answer;
    std::string why;
};

Worked work(int month, const std::string& question) {
    static const std::regex dayWeekday(R"(^(?:(.+)인 )?(\d+)일은 무슨 요일일까요\?$)");
    static const std::regex lastWeekday(R"(^이 달의 마지막 날은 무슨 요일일까요\?$)");
    static const std::regex lastDay(R"(^이 달의 마지막 날은 며칠일까요\?$)");
    static const std::regex nthWeekday(R"(^이 달의 (첫째|둘째|셋째|넷째|다섯째) ([^ ]+요일)은 며칠일까요\?$)");
    const int length = days::daysInMonth(kYear, month);
    std::smatch m;
    if (std::regex_match(question, m, dayWeekday)) {
        const int day = std::stoi(m[2].str());
        if (day < 1 || day > length) return {{}, "month " + std::to_string(month) + " has no day " + m[2].str()};
        if (m[1].matched) {
            auto named = namedDays().find(m[1].str());
            if (named == namedDays().end()) return {{}, "\"" + m[1].str() + "\" is no day the check knows"};
            if (named->second != std::pair{month, day})
                return {{}, "\"" + m[1].str() + "\" is not on " + std::to_string(month) + "/" + std::to_string(day) +
                                " in " + std::to_string(kYear)};
        }
        return {days::kWeekdayNames[days::weekday(days::make(kYear, month, day))], ""};
    }
    if (std::regex_match(question, lastWeekday))
        return {days::kWeekdayNames[days::weekday(days::make(kYear, month, length))], ""};
    if (std::regex_match(question, lastDay)) return {std::to_string(length) + "일", ""};
    if (std::regex_match(question, m, nthWeekday)) {
        static const std::vector<std::string> ordinals = {"첫째", "둘째", "셋째", "넷째", "다섯째"};
        const int nth = static_cast<int>(std::find(ordinals.begin(), ordinals.end(), m[1].str()) - ordinals.begin());
        const int wanted = weekdayIndex(m[2].str());
        if (wanted < 0) return {{}, "\"" + m[2].str() + "\" is no weekday"};
        const int first = 1 + (wanted - days::weekday(days::make(kYear, month, 1)) + 7) % 7;
        const int day = first + 7 * nth;
        if (day > length) return {{}, "month " + std::to_string(month) + " has no " + m[1].str() + " " + m[2].str()};
        return {std::to_string(day) + "일", ""};
    }
    return {{}, "the check cannot work this question out; ask it in one of the quiz's forms"};
}

// A date answer "N일" or a weekday name: the wrong answers must be of the same kind.
bool sameKind(const std::string& a, const std::string& b) { return (weekdayIndex(a) >= 0) == (weekdayIndex(b) >= 0); }

}  // namespace

void checkDateTable(ResourceCheck& check) {
    std::optional<TableCheck> t = check.table("V1_Date");
    if (!t) return;
    if (!t->columns({{"Lv", CellKind::Integer}, {"M", CellKind::Integer}, {"Q", CellKind::Text}, {"A", CellKind::AnyText}}))
        return;
    t->levels("Lv", {{1, 12 * kQuestionsPerMonth}, {2, 12 * kQuestionsPerMonth}}, false);
    std::map<std::pair<int, int>, std::size_t> perMonth;
    for (std::size_t i = 0; i < t->rows().size(); ++i) {
        const int level = *t->level(i, "Lv");
        const int month = *t->level(i, "M");
        if (month < 1 || month > 12) {
            t->problem(i, "M", std::to_string(month) + " is no month");
            continue;
        }
        ++perMonth[{level, month}];
        const std::string question = *t->text(i, "Q");
        const std::string answer = *t->text(i, "A");
        const Worked worked = work(month, question);
        if (!worked.answer) {
            t->problem(i, "Q", worked.why);
            continue;
        }
        if (answer != *worked.answer)
            t->problem(i, "A", "\"" + answer + "\" is wrong: in " + std::to_string(kYear) + " the answer is \"" +
                                   *worked.answer + "\"");
        // Level 1 offers three other weekdays, so only a weekday can be its answer.
        if (level == 1 && weekdayIndex(answer) < 0)
            t->problem(i, "A", "\"" + answer + "\" is no weekday; level 1 answers with weekdays");
        if (level != 2) continue;
        std::vector<std::string> seen = {*worked.answer};
        for (const char* column : {"A2", "A3", "A4"}) {
            std::optional<std::string> wrong = t->text(i, column);
            if (!wrong || wrong->empty()) {
                t->problem(i, column, "missing: level 2 needs three wrong answers");
                continue;
            }
            if (std::find(seen.begin(), seen.end(), *wrong) != seen.end())
                t->problem(i, column, "\"" + *wrong + "\" is the right answer or repeats another");
            else if (!sameKind(*wrong, *worked.answer))
                t->problem(i, column, "\"" + *wrong + "\" is not the same kind of answer as \"" + *worked.answer + "\"");
            seen.push_back(*wrong);
        }
    }
    // Every question draws its month first, so each month needs questions at both levels.
    for (int level : {1, 2})
        for (int month = 1; month <= 12; ++month)
            if (perMonth[{level, month}] < kQuestionsPerMonth)
                t->problem(std::nullopt, "M",
                           "month " + std::to_string(month) + " has " + std::to_string(perMonth[{level, month}]) +
                               " questions at level " + std::to_string(level) + "; it needs " +
                               std::to_string(kQuestionsPerMonth));
}

}  // namespace sb
