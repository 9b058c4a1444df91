#pragma once
#include "services/days.hpp"
#include "records/record_book.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sb {

// The kinds of game the game room offers, as the records count them.
enum class Area { Words, Pictures, Numbers, Matching, Touch };

// "낱말 게임", "그림 게임", "숫자 게임", "짝 맞추기 게임", "누르기 게임".
const char* areaName(Area area);

// A game that can be played, as the records page and today's exercise know it.
struct GameInfo {
    std::string game;   // its behaviour name, as its rounds are recorded
    std::string title;  // what its entry in the game room says
    Area area;
};

// One day of a game's chart: the day's best finished round, or none on a day without one.
struct ChartDay {
    days::Day day;
    std::optional<std::int32_t> best;
};

// The COUNT days that end with TODAY, oldest first, each with GAME's best of that day from BESTS.
std::vector<ChartDay> chartDays(const std::vector<DayBest>& bests, const std::string& game, days::Day today,
                                int count);

// The days of one month that have a stamp (something was played), and how many there are.
struct MonthAttendance {
    int year = 2000, month = 1;
    std::vector<bool> stamped;  // one per day of the month, the first first
    int days = 0;
};
MonthAttendance monthAttendance(const std::vector<std::string>& playedDays, int year, int month);

// How many rounds were played this week in each area that has a game, as sentences
// ("이번 주에 숫자 게임을 5번 하셨어요."), in the order of the areas.
std::vector<std::string> weekSentences(const std::map<std::string, int>& roundCounts, const std::vector<GameInfo>& games);

// Today's three games, one from each of three areas where there are three: the games left
// longest unplayed come first, and among games left about as long the day decides, so the
// choice changes from day to day. LAST_PLAYED holds the last day before today each game was
// played; the same day and records always give the same three.
std::vector<std::string> todaysGames(days::Day today, const std::vector<GameInfo>& games,
                                     const std::map<std::string, std::string>& lastPlayed);

}  // namespace sb
