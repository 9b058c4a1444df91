#include "scenes/records_room.hpp"

#include "records/records_page.hpp"
#include "records/todays_exercise.hpp"
#include "scenes/game_catalog.hpp"
#include "scenes/game_room_scene.hpp"
#include "scenes/menu_layout.hpp"
#include "services/month_grid.hpp"

namespace sb {
namespace {

constexpr float kCell = 140;     // a day of the attendance calendar: square enough for a stamp
constexpr float kRowStep = 160;

Object& container(World& world, Object& page, const std::string& name) {
    return ui::fullArea(world.create(name, &page));
}

void buildScores(World& world, Object& page, RecordsPage& records) {
    Object& scores = container(world, page, "scores");
    records.scoresTab.panel = scores;
    records.gameTitle = ui::labelOf(ui::label(world, scores, "gameTitle", "", {0, 470, 980, 110}, ui::sizes::heading,
                                              ui::colors::ink, Align::Center, true));
    Object& card = ui::panel(world, scores, "chartCard", {0, -40, 1020, 860}, ui::colors::card, 36);
    ui::label(world, card, "caption", "최근 4주, 하루 중 가장 높은 점수", {0, 370, 960, 90}, ui::sizes::body,
              ui::colors::softInk);
    Object& chartObject = ui::place(world.create("chart", &card), {0, -40, 980, 720});
    auto& chart = chartObject.addComponent<LineChart>();
    chart.unit = "점";
    chart.fontSize = ui::sizes::body;
    chart.lineColor = ui::colors::action;
    chart.gridColor = ui::colors::muted;
    chart.inkColor = ui::colors::ink;
    records.chart = chart;
    records.chartCard = card;
    records.bestNote = ui::labelOf(ui::label(world, scores, "bestNote", "", {0, -545, 1000, 100}, ui::sizes::body,
                                             ui::colors::ink));

    ui::ButtonStyle step{ui::colors::calm, ui::colors::actionText, ui::sizes::button, 36};
    Object& prev = ui::withClick(ui::button(world, scores, "prevBtn", "◀ 앞 게임", {-330, -720, 380, 160}, step));
    ui::buttonOf(prev).onClick.bind(records, &RecordsPage::PrevGame);
    Object& next = ui::withClick(ui::button(world, scores, "nextBtn", "다음 게임 ▶", {330, -720, 380, 160}, step));
    ui::buttonOf(next).onClick.bind(records, &RecordsPage::NextGame);
    records.prevBtn = prev;
    records.nextBtn = next;
    records.pageCount = ui::labelOf(ui::label(world, scores, "pageCount", "", {0, -720, 260, 120}, ui::sizes::body,
                                              ui::colors::softInk));

    Object& none = ui::panel(world, scores, "noRecords", {0, 0, 960, 600}, ui::colors::card, 40);
    ui::label(world, none, "text",
              "아직 점수 기록이 없습니다. 게임방에서 게임을 한 판 끝까지 해 보세요. 날마다 가장 높은 점수가 이곳에 "
              "그려집니다.",
              {0, 0, 860, 500}, ui::sizes::body, ui::colors::ink);
    records.noRecords = none;
}

void buildAttendance(World& world, Object& page, RecordsPage& records) {
    Object& part = container(world, page, "attendance");
    records.attendanceTab.panel = part;
    records.monthTitle = ui::labelOf(ui::label(world, part, "monthTitle", "", {0, 480, 980, 110}, ui::sizes::heading,
                                               ui::colors::ink, Align::Center, true));
    records.attendanceText = ui::labelOf(ui::label(world, part, "attendanceText", "", {0, 375, 1000, 100},
                                                   ui::sizes::body, ui::colors::action, Align::Center, true));
    const ui::MonthGridLook look{.left = -3 * kCell,
                                 .columnStep = kCell,
                                 .namesY = 270,
                                 .firstWeekY = 150,
                                 .weekStep = kRowStep,
                                 .cellWidth = kCell - 8,
                                 .cellHeight = kRowStep - 10,
                                 .cellRadius = 20,
                                 .weekdayInk = ui::colors::softInk,
                                 .weekendNumbers = false};
    // A day number stands over its stamp.
    const ui::MonthGrid grid = ui::monthGrid(world, part, look, [&world](Object& cell) {
        ui::panel(world, cell, "stamp", {0, 0, 118, 118}, ui::colors::wrong, 59);
    });
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        records.cells[i] = grid.cells[i]->getComponent<Image>();
        records.stamps[i] = grid.cells[i]->child("stamp")->getComponent<Image>();
        records.dayTexts[i] = ui::labelOf(*grid.cells[i]->child("number"));
    }
    ui::atBottom(ui::label(world, part, "legend", "빨간 도장은 게임을 한 날입니다.", {0, -830, 1000, 90}, ui::sizes::body,
                           ui::colors::softInk));
}

void buildWeek(World& world, Object& page, RecordsPage& records) {
    Object& part = container(world, page, "week");
    records.weekTab.panel = part;
    records.weekTitle = ui::labelOf(ui::label(world, part, "weekTitle", "", {0, 470, 1000, 110}, ui::sizes::body,
                                              ui::colors::ink, Align::Center, true));
    for (int i = 0; i < 5; ++i) {
        Object& card = ui::panel(world, part, "area" + std::to_string(i), {0, 300 - i * 210.0f, 1000, 180},
                                 ui::colors::card, 30);
        records.weekLines.push_back(ui::labelOf(ui::label(world, card, "text", "", {0, 0, 920, 170}, ui::sizes::body,
                                                          ui::colors::ink, Align::Left)));
    }
}

}  // namespace

void buildRecordsRoom(World& world, Object& canvas, MainMenu& menu) {
    Object& page = roomPage(world, canvas, "recordsRoom", "나의 기록", menu, &MainMenu::HomeGoClick);
    auto& records = page.addComponent<RecordsPage>();
    records.games = playableGames();
    struct TabButton {
        const char* name;
        const char* text;
        void (RecordsPage::*show)();
        RecordsPage::Tab& tab;
    };
    const TabButton tabs[] = {{"scoresBtn", "점수 변화", &RecordsPage::ShowScores, records.scoresTab},
                              {"attendanceBtn", "출석 달력", &RecordsPage::ShowAttendance, records.attendanceTab},
                              {"weekBtn", "이번 주", &RecordsPage::ShowWeek, records.weekTab}};
    for (int i = 0; i < 3; ++i) {
        Object& b = ui::withClick(ui::button(world, page, tabs[i].name, tabs[i].text, {(i - 1) * 345.0f, 610, 325, 140}));
        ui::buttonOf(b).onClick.bind(records, tabs[i].show);
        tabs[i].tab.button = b.getComponent<Image>();
    }
    buildScores(world, page, records);
    buildAttendance(world, page, records);
    buildWeek(world, page, records);
    // The page opens on the scores; the other two parts wait for their tabs.
    records.attendanceTab.panel->setActive(false);
    records.weekTab.panel->setActive(false);
    page.setActive(false);
    menu.recordsRoom = page;
}

void buildTodaysExercise(World& world, Object& home, ui::Box box, MainMenu& menu) {
    Object& card = ui::panel(world, home, "todaysExercise", box, ui::colors::card, 40);
    auto& today = card.addComponent<TodaysExercise>();
    today.games = playableGames();
    ui::label(world, card, "heading", "오늘의 두뇌 운동", {0, box.h / 2 - 70, box.w - 80, 100}, ui::sizes::heading,
              ui::colors::action, Align::Center, true);
    void (TodaysExercise::*opens[])() = {&TodaysExercise::Open0, &TodaysExercise::Open1, &TodaysExercise::Open2};
    ui::ButtonStyle row{ui::colors::paper, ui::colors::ink, ui::sizes::body, 28};
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Object& b = ui::withClick(ui::button(world, card, "todayGame" + std::to_string(i), "",
                                             {0, box.h / 2 - 185 - i * 125.0f, box.w - 60, 110}, row));
        ui::buttonOf(b).onClick.bind(today, opens[i]);
        today.rows[at].button = b;
        today.rows[at].title = ui::labelOf(ui::label(world, b, "title", "", {-150, 0, 600, 100}, ui::sizes::body,
                                                     ui::colors::ink, Align::Left, true));
        today.rows[at].mark = ui::labelOf(
            ui::label(world, b, "mark", "", {(box.w - 60) / 2 - 170, 0, 300, 100}, ui::sizes::body, ui::colors::action,
                      Align::Right, true));
    }
    today.note = ui::labelOf(ui::label(world, card, "note", "", {0, -box.h / 2 + 75, box.w - 80, 130}, ui::sizes::body,
                                       ui::colors::softInk));
    Ref<MainMenu> menuRef(&menu);
    today.open = [menuRef](const std::string& game) {
        if (MainMenu* m = menuRef.get()) launchGame(*m, game);
    };
}

}  // namespace sb
