#pragma once
#include "platform/behaviour.hpp"
#include "platform/line_chart.hpp"
#include "platform/widgets.hpp"
#include "records/progress.hpp"

#include <array>
#include <vector>

namespace sb {

// "나의 기록": each time it is shown, reads the records again and shows one of its three parts:
// a game's chart of the last four weeks (one game at a time, stepped through with two buttons),
// this month's attendance calendar, or this week's rounds per area.
class RecordsPage : public Behaviour {
public:
    static constexpr int kChartDays = 28;

    std::vector<GameInfo> games;  // the games that can be played

    struct Tab {
        Ref<Object> panel;
        Ref<Image> button;
    };
    Tab scoresTab, attendanceTab, weekTab;

    // The scores part.
    Ref<Text> gameTitle, bestNote, pageCount;
    Ref<LineChart> chart;
    Ref<Object> chartCard, noRecords, prevBtn, nextBtn;

    // The attendance part: the month's title and count, and 42 cells (six weeks, Sunday first),
    // each a day number over its stamp.
    Ref<Text> monthTitle, attendanceText;
    std::array<Ref<Text>, 42> dayTexts;
    std::array<Ref<Image>, 42> stamps;
    std::array<Ref<Image>, 42> cells;

    // The week part.
    Ref<Text> weekTitle;
    std::vector<Ref<Text>> weekLines;

    void onEnable() override;
    void ShowScores();
    void ShowAttendance();
    void ShowWeek();
    void NextGame();
    void PrevGame();

private:
    struct GameChart {
        const GameInfo* info;
        std::vector<ChartDay> days;
    };
    void load();
    void showTab(const Tab& shown);
    void showChart();
    void fillAttendance(days::Day today, const std::vector<std::string>& played);
    void fillWeek(days::Day today, const std::map<std::string, int>& counts);

    std::vector<GameChart> charts_;
    std::size_t shown_ = 0;
};

}  // namespace sb
