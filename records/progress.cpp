#include "records/progress.hpp"

#include <algorithm>
#include <cstdint>
#include <set>

namespace sb {
namespace {

// Days that count as "long unplayed"; a game never played counts as this long.
constexpr int kLongUnplayed = 60;
// The day's say among games left about as long: up to this many days' weight.
constexpr double kDayWeight = 7.0;

// A number from 0 to 1 fixed by the day and the game alone, the same on every device.
double dayDraw(const std::string& day, const std::string& game) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a, then mixed so near texts spread apart
    for (unsigned char c : day + "|" + game) h = (h ^ c) * 1099511628211ull;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return static_cast<double>(h >> 11) / static_cast<double>(1ull << 53);
}

}  // namespace

const char* areaName(Area area) {
    switch (area) {
    case Area::Words: return "낱말 게임";
    case Area::Pictures: return "그림 게임";
    case Area::Numbers: return "숫자 게임";
    case Area::Matching: return "짝 맞추기 게임";
    case Area::Touch: return "누르기 게임";
    }
    return "";
}

std::vector<ChartDay> chartDays(const std::vector<DayBest>& bests, const std::string& game, days::Day today,
                                int count) {
    std::vector<ChartDay> out;
    for (int i = count - 1; i >= 0; --i) out.push_back({days::plus(today, -i), std::nullopt});
    for (const DayBest& b : bests) {
        if (b.game != game) continue;
        auto day = days::parse(b.day);
        if (!day) continue;
        const int at = count - 1 - days::between(*day, today);
        if (at < 0 || at >= count) continue;
        auto& best = out[static_cast<std::size_t>(at)].best;
        best = std::max(best.value_or(b.best), b.best);
    }
    return out;
}

MonthAttendance monthAttendance(const std::vector<std::string>& playedDays, int year, int month) {
    MonthAttendance a;
    a.year = year;
    a.month = month;
    a.stamped.assign(static_cast<std::size_t>(days::daysInMonth(year, month)), false);
    for (const std::string& text : playedDays) {
        auto day = days::parse(text);
        if (!day || days::year(*day) != year || days::month(*day) != month) continue;
        auto stamp = a.stamped.begin() + (days::dayOfMonth(*day) - 1);
        a.days += !*stamp;
        *stamp = true;
    }
    return a;
}

std::vector<std::string> weekSentences(const std::map<std::string, int>& roundCounts, const std::vector<GameInfo>& games) {
    std::map<Area, int> perArea;
    for (const GameInfo& g : games) {
        auto it = roundCounts.find(g.game);
        perArea[g.area] += it == roundCounts.end() ? 0 : it->second;
    }
    std::vector<std::string> out;
    for (auto [area, rounds] : perArea) {
        const std::string name = areaName(area);
        out.push_back(rounds > 0 ? "이번 주에 " + name + "을 " + std::to_string(rounds) + "번 하셨어요."
                                 : "이번 주에는 " + name + "을 아직 하지 않으셨어요.");
    }
    return out;
}

std::vector<std::string> todaysGames(days::Day today, const std::vector<GameInfo>& games,
                                     const std::map<std::string, std::string>& lastPlayed) {
    const std::string day = days::text(today);
    struct Ranked {
        const GameInfo* info;
        double weight;
    };
    std::vector<Ranked> ranked;
    for (const GameInfo& g : games) {
        int idle = kLongUnplayed;
        if (auto it = lastPlayed.find(g.game); it != lastPlayed.end())
            if (auto last = days::parse(it->second)) idle = std::clamp(days::between(*last, today), 0, kLongUnplayed);
        ranked.push_back({&g, idle + kDayWeight * dayDraw(day, g.game)});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.weight > b.weight; });
    std::vector<std::string> chosen;
    std::set<Area> areas;
    for (const Ranked& r : ranked)
        if (chosen.size() < 3 && areas.insert(r.info->area).second) chosen.push_back(r.info->game);
    // With fewer than three areas, the next games in line fill the places left.
    for (const Ranked& r : ranked)
        if (chosen.size() < 3 && std::find(chosen.begin(), chosen.end(), r.info->game) == chosen.end())
            chosen.push_back(r.info->game);
    return chosen;
}

}  // namespace sb
