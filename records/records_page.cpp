/*
 * Fills the records page from the RecordBook. Showing the page runs load, which reads the data
 * once, builds a chart for each listed game finished in the last four weeks, and fills the
 * calendar and the week even while their tabs are hidden. After that the tab and step buttons only
 * switch panels or redraw from charts_. The charts point into games, so that list must not change
 * until the next load.
 */
#include "records/records_page.hpp"

#include "platform/world.hpp"
#include "records/record_keeper.hpp"
#include "services/ui_builders.hpp"

#include <algorithm>

namespace sb {
namespace {

const Color kStamp = Color::rgb(0xC0392B);  // a red seal, as a stamp on paper is
const Color kTodayCell = Color::rgb(0xFDE7C2);
constexpr float kLowestTop = 100;

void setText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->set(text);
}

void show(const Ref<Object>& o, bool on) {
    if (Object* p = o.get()) p->setActive(on);
}

}  // namespace

void RecordsPage::onEnable() {
    load();
    ShowScores();
}

void RecordsPage::load() {
    const days::Day today = days::of(world().clock().now());
    const std::string todayText = days::text(today);
    charts_.clear();
    // The new list may be shorter than the last one, so an old index could lie past its end.
    shown_ = 0;
    std::vector<DayBest> bests;
    std::vector<std::string> played;
    std::map<std::string, int> weekCounts;
    const days::Day firstOfMonth = days::make(days::year(today), days::month(today), 1);
    const days::Day weekStart = days::weekStart(today);
    // The three reads share one try and fill variables declared outside it: if the second fails,
    // the bests are still shown and the other two stay empty.
    try {
        RecordBook& book = RecordKeeper::Instance(world()).book();
        // 1 - 28 is -27, so the range holds today and the 27 days before it.
        bests = book.dayBests(days::text(days::plus(today, 1 - kChartDays)), todayText);
        played = book.playedDays(days::text(firstOfMonth), todayText);
        weekCounts = book.roundCounts(days::text(weekStart), days::text(days::plus(weekStart, 6)));
    } catch (const RecordBookError& e) {
        // The page still opens; it shows what could be read, which may be nothing.
        world().log().line("records page: " + std::string(e.what()));
    }
    std::map<std::string, std::string> lastDay;
    // Day texts sort by date, so max keeps the latest day with a finished round.
    for (const DayBest& b : bests) lastDay[b.game] = std::max(lastDay[b.game], b.day);
    for (const GameInfo& g : games)
        if (lastDay.count(g.game)) charts_.push_back({&g, chartDays(bests, g.game, today, kChartDays)});
    // The most recently finished game comes first. The sort is stable, so games last finished on
    // the same day keep their order in the games list.
    std::stable_sort(charts_.begin(), charts_.end(), [&](const GameChart& a, const GameChart& b) {
        return lastDay[a.info->game] > lastDay[b.info->game];
    });
    fillAttendance(today, played);
    fillWeek(today, weekCounts);
}

void RecordsPage::showTab(const Tab& shown) {
    // Tabs are told apart by address, so SHOWN has to be one of the three members and not a copy.
    for (const Tab* tab : {&scoresTab, &attendanceTab, &weekTab}) {
        const bool on = tab == &shown;
        show(tab->panel, on);
        if (Image* b = tab->button.get()) b->color = on ? ui::colors::action : ui::colors::muted;
        if (Image* b = tab->button.get())
            if (Text* label = b->object().getComponentInChildren<Text>())
                label->color = on ? ui::colors::actionText : ui::colors::ink;
    }
}

void RecordsPage::ShowScores() {
    showTab(scoresTab);
    showChart();
}

void RecordsPage::ShowAttendance() { showTab(attendanceTab); }

void RecordsPage::ShowWeek() { showTab(weekTab); }

void RecordsPage::NextGame() {
    if (charts_.empty()) return;
    shown_ = (shown_ + 1) % charts_.size();
    showChart();
}

void RecordsPage::PrevGame() {
    if (charts_.empty()) return;
    // The index is unsigned, so the size is added before one is taken away: with three charts,
    // index 0 goes to (0 + 3 - 1) % 3 = 2.
    shown_ = (shown_ + charts_.size() - 1) % charts_.size();
    showChart();
}

void RecordsPage::showChart() {
    show(noRecords, charts_.empty());
    show(chartCard, !charts_.empty());
    show(prevBtn, charts_.size() > 1);
    show(nextBtn, charts_.size() > 1);
    if (charts_.empty()) return;
    const GameChart& c = charts_[shown_];
    setText(gameTitle, c.info->title);
    setText(pageCount, std::to_string(shown_ + 1) + " / " + std::to_string(charts_.size()));
    LineChart* line = chart.get();
    if (!line) return;
    line->values.clear();
    const ChartDay* best = nullptr;
    for (const ChartDay& d : c.days) {
        // A day without a finished round still takes a slot, which keeps the values in step with
        // the label positions below.
        line->values.push_back(d.best ? std::optional<float>(static_cast<float>(*d.best)) : std::nullopt);
        // With >= the later of two equal days wins: 80 points last week and 80 today are reported
        // as today's.
        if (d.best && (!best || *d.best >= *best->best)) best = &d;
    }
    // A game of low scores still gets a scale of a hundred points, so a low day looks low.
    line->top = roundChartTop(std::max(kLowestTop, best ? static_cast<float>(*best->best) : 0), line->gridSteps);
    const int last = static_cast<int>(c.days.size()) - 1;
    // The first date runs right from its slot and "오늘" is short, so the middle date sits right of centre.
    const int middle = last * 3 / 5;
    // With 28 days the last slot is 27 and the middle one 27 * 3 / 5 = 16, rounded down.
    line->slotLabels = {{0, days::monthDayText(c.days.front().day)},
                        {middle, days::monthDayText(c.days[static_cast<std::size_t>(middle)].day)},
                        {last, "오늘"}};
    // The best day points into c.days, so comparing addresses tells whether it is the last entry,
    // which is today.
    const bool bestToday = best && best == &c.days.back();
    setText(bestNote, best ? "가장 높은 점수는 " + (bestToday ? std::string("오늘") : days::monthDayText(best->day) + "에") +
                                 " 받은 " + std::to_string(*best->best) + "점이에요."
                           : "");
}

void RecordsPage::fillAttendance(days::Day today, const std::vector<std::string>& played) {
    const MonthAttendance a = monthAttendance(played, days::year(today), days::month(today));
    setText(monthTitle, std::to_string(a.year) + "년 " + std::to_string(a.month) + "월");
    setText(attendanceText, a.days > 0 ? "이번 달에는 " + std::to_string(a.days) + "일 동안 게임을 하셨어요."
                                       : "이번 달에는 아직 게임을 하지 않으셨어요.");
    // The number of blank cells before the 1st. If the month starts on a Wednesday this is 3:
    // cells 0 to 2 give days -2 to 0, which are outside the month, and cell 3 is day 1. At most 6
    // + 31 = 37 of the 42 cells are needed.
    const int offset = days::weekday(days::make(a.year, a.month, 1));
    for (int i = 0; i < 42; ++i) {
        const int day = i - offset + 1;
        const bool inMonth = day >= 1 && day <= static_cast<int>(a.stamped.size());
        // inMonth is tested first, which keeps the index within the month's days.
        const bool stamped = inMonth && a.stamped[static_cast<std::size_t>(day - 1)];
        const std::size_t at = static_cast<std::size_t>(i);
        setText(dayTexts[at], inMonth ? std::to_string(day) : "");
        if (Text* t = dayTexts[at].get()) t->color = stamped ? ui::colors::actionText : ui::colors::ink;
        if (Image* s = stamps[at].get()) s->object().setActive(stamped);
        // Other cells are set to transparent, so yesterday's highlight goes when the page is shown
        // again.
        if (Image* c = cells[at].get())
            c->color = inMonth && day == days::dayOfMonth(today) ? kTodayCell : Color{1, 1, 1, 0};
        if (Image* s = stamps[at].get()) s->color = kStamp;
    }
}

void RecordsPage::fillWeek(days::Day today, const std::map<std::string, int>& counts) {
    // This week runs from Monday to Sunday, while the calendar's rows begin on Sunday.
    const days::Day start = days::weekStart(today);
    setText(weekTitle, days::monthDayText(start) + "(월)부터 " + days::monthDayText(days::plus(start, 6)) + "(일)까지");
    const std::vector<std::string> lines = weekSentences(counts, games);
    for (std::size_t i = 0; i < weekLines.size(); ++i) {
        if (Text* t = weekLines[i].get()) {
            t->set(i < lines.size() ? lines[i] : "");
            // The line's parent is switched, so an unused row disappears as a whole. Sentences
            // beyond the number of rows are not shown.
            t->object().parent()->setActive(i < lines.size());
        }
    }
}

}  // namespace sb
