#include "records/progress.hpp"

#include <gmock/gmock.h>

#include <set>

namespace sb {
namespace {

using ::testing::ElementsAre;
using days::make;

// A game's chart holds one point a day, the day's best; a day without a finished round has
// none, and the days run on across the end of a month.
TEST(ChartDays, OnePointADayTheDaysBestAcrossAMonthsEnd) {
    const std::vector<DayBest> bests = {{"A", "2026-11-28", 60},  {"A", "2026-11-30", 90}, {"B", "2026-11-30", 500},
                                        {"A", "2026-12-02", 120}, {"A", "2026-11-01", 999}, {"A", "2026-12-03", 5}};
    const auto chart = chartDays(bests, "A", make(2026, 12, 2), 5);
    ASSERT_EQ(chart.size(), 5u);
    std::vector<std::string> shown;
    for (const ChartDay& d : chart)
        shown.push_back(days::text(d.day) + "=" + (d.best ? std::to_string(*d.best) : "-"));
    EXPECT_THAT(shown, ElementsAre("2026-11-28=60", "2026-11-29=-", "2026-11-30=90", "2026-12-01=-", "2026-12-02=120"));
}

TEST(ChartDays, KeepsTheHighestWhenADayIsGivenMoreThanOnce) {
    const auto chart = chartDays({{"A", "2026-12-02", 90}, {"A", "2026-12-02", 150}, {"A", "2026-12-02", 30}}, "A",
                                 make(2026, 12, 2), 1);
    EXPECT_EQ(chart[0].best, 150);
}

TEST(MonthAttendance, StampsEachDayPlayedOnceAndCountsThem) {
    struct Case {
        int year, month;
        std::vector<std::string> played;
        int length, days;
    } cases[] = {
        {2026, 12, {"2026-12-01", "2026-12-01", "2026-12-24", "2026-11-30", "2027-12-24"}, 31, 2},
        {2028, 2, {"2028-02-29"}, 29, 1},
        {2026, 2, {}, 28, 0},
    };
    for (const Case& c : cases) {
        const MonthAttendance a = monthAttendance(c.played, c.year, c.month);
        EXPECT_EQ(static_cast<int>(a.stamped.size()), c.length) << c.year << "-" << c.month;
        EXPECT_EQ(a.days, c.days) << c.year << "-" << c.month;
        EXPECT_EQ(std::count(a.stamped.begin(), a.stamped.end(), true), c.days);
    }
    EXPECT_TRUE(monthAttendance({"2026-12-24"}, 2026, 12).stamped[23]);
}

const std::vector<GameInfo> kGames = {
    {"W1", "반대말 찾기", Area::Words},    {"W2", "비슷한 말 찾기", Area::Words}, {"P1", "이름 맞추기", Area::Pictures},
    {"N1", "10 만들기", Area::Numbers},    {"N2", "큰 수 고르기", Area::Numbers}, {"M1", "같은 그림 찾기", Area::Matching},
};

TEST(WeekSentences, SayHowOftenEachAreaWasPlayedInWords) {
    EXPECT_THAT(weekSentences({{"N1", 3}, {"N2", 2}, {"W2", 1}, {"Other", 9}}, kGames),
                ElementsAre("이번 주에 낱말 게임을 1번 하셨어요.", "이번 주에는 그림 게임을 아직 하지 않으셨어요.",
                            "이번 주에 숫자 게임을 5번 하셨어요.", "이번 주에는 짝 맞추기 게임을 아직 하지 않으셨어요."));
}

std::set<Area> areasOf(const std::vector<std::string>& chosen) {
    std::set<Area> out;
    for (const std::string& g : chosen)
        for (const GameInfo& info : kGames)
            if (info.game == g) out.insert(info.area);
    return out;
}

// The same day and records always give the same three games, from three areas; games left
// unplayed longest go first; another day brings another choice.
TEST(TodaysGames, ThreeAreasFavouringGamesLeftAloneReproducibleFromTheDay) {
    const days::Day today = make(2026, 12, 24);
    const std::map<std::string, std::string> last = {
        {"W1", "2026-12-23"}, {"W2", "2026-12-23"}, {"P1", "2026-12-22"}, {"N1", "2026-11-01"}, {"N2", "2026-12-23"},
        {"M1", "2026-12-23"}};
    const auto chosen = todaysGames(today, kGames, last);
    EXPECT_THAT(chosen, ElementsAre("N1", "P1", "W1"));
    EXPECT_EQ(todaysGames(today, kGames, last), chosen);
    EXPECT_EQ(areasOf(chosen).size(), 3u);

    // Never played: every game waits as long, and the day alone decides.
    std::set<std::vector<std::string>> overAWeek;
    for (int d = 0; d < 7; ++d) {
        const auto fresh = todaysGames(days::plus(today, d), kGames, {});
        EXPECT_EQ(areasOf(fresh).size(), 3u) << d;
        overAWeek.insert(fresh);
    }
    EXPECT_GT(overAWeek.size(), 3u);
}

TEST(TodaysGames, FillsThreePlacesEvenFromFewerAreas) {
    const std::vector<GameInfo> words = {{"W1", "", Area::Words}, {"W2", "", Area::Words}, {"W3", "", Area::Words},
                                         {"N1", "", Area::Numbers}};
    const auto chosen = todaysGames(make(2026, 12, 24), words, {});
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_EQ(std::set<std::string>(chosen.begin(), chosen.end()).size(), 3u);
    EXPECT_NE(std::find(chosen.begin(), chosen.end(), "N1"), chosen.end());
}

}  // namespace
}  // namespace sb
