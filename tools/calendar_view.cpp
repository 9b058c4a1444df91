#include "tools/calendar_view.hpp"

#include "services/month_grid.hpp"

namespace sb {
namespace {

constexpr float kLabelHeight = 150;
constexpr float kWeekdayHeight = 90;
constexpr float kGap = 8;

}  // namespace

Calendar& buildCalendarView(World& world, Object& parent, ui::Box box, bool steps) {
    Object& root = ui::panel(world, parent, "calendar", box, ui::colors::muted, 32);
    auto& calendar = root.addComponent<Calendar>();
    const float top = box.h / 2;
    const float cellW = (box.w - 8 * kGap) / 7;
    const float cellH = (box.h - kLabelHeight - kWeekdayHeight - 8 * kGap) / 6;

    Object& month = ui::label(world, root, "MonthAndYear", "", {0, top - kLabelHeight / 2, 400, kLabelHeight},
                              ui::sizes::title, ui::colors::ink, Align::Center, true);
    calendar.MonthAndYear = month.getComponent<Text>();
    if (steps) {
        const float side = (box.w - 400) / 2 - 30;
        ui::ButtonStyle style{ui::colors::calm, ui::colors::actionText, ui::sizes::button, 30};
        Object& prev = ui::withClick(ui::button(world, root, "prevMonthBtn", "이전 달",
                                                {-(box.w - side) / 2 + 10, top - kLabelHeight / 2, side, 130}, style));
        ui::buttonOf(prev).onClick.bind(calendar, &Calendar::SwitchMonth, -1);
        Object& next = ui::withClick(ui::button(world, root, "nextMonthBtn", "다음 달",
                                                {(box.w - side) / 2 - 10, top - kLabelHeight / 2, side, 130}, style));
        ui::buttonOf(next).onClick.bind(calendar, &Calendar::SwitchMonth, 1);
    }

    const ui::MonthGridLook look{.left = -box.w / 2 + kGap + cellW / 2,
                                 .columnStep = cellW + kGap,
                                 .namesY = top - kLabelHeight - kWeekdayHeight / 2,
                                 .namesHeight = kWeekdayHeight,
                                 .firstWeekY = top - kLabelHeight - kWeekdayHeight - kGap - cellH / 2,
                                 .weekStep = cellH + kGap,
                                 .cellWidth = cellW,
                                 .cellHeight = cellH,
                                 .cellRadius = 16,
                                 .numberSize = std::min(cellH * 0.55f, 64.f)};
    const ui::MonthGrid grid = ui::monthGrid(world, root, look);
    for (std::size_t w = 0; w < grid.weeks.size(); ++w) calendar.weeks[w] = grid.weeks[w];
    return calendar;
}

}  // namespace sb
