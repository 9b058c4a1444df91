#include "services/month_grid.hpp"

namespace sb::ui {
namespace {

Color dayInk(int column, Color weekday) { return column == 0 ? colors::wrong : column == 6 ? colors::calm : weekday; }

}  // namespace

MonthGrid monthGrid(World& world, Object& parent, const MonthGridLook& look,
                    const std::function<void(Object& cell)>& underNumber) {
    const char* names[7] = {"일", "월", "화", "수", "목", "금", "토"};
    auto columnX = [&](int column) { return look.left + static_cast<float>(column) * look.columnStep; };
    for (int d = 0; d < 7; ++d)
        label(world, parent, "weekday" + std::to_string(d), names[d],
              {columnX(d), look.namesY, look.cellWidth, look.namesHeight}, sizes::body, dayInk(d, look.weekdayInk),
              Align::Center, true);
    MonthGrid grid;
    const float rowWidth = 7 * look.columnStep;
    for (int w = 0; w < 6; ++w) {
        const float y = look.firstWeekY - static_cast<float>(w) * look.weekStep;
        Object& row = place(world.create("week" + std::to_string(w), &parent), {0, y, rowWidth, look.cellHeight});
        grid.weeks[static_cast<std::size_t>(w)] = &row;
        for (int d = 0; d < 7; ++d) {
            Object& cell = panel(world, row, "day" + std::to_string(d),
                                 {columnX(d), 0, look.cellWidth, look.cellHeight}, Color{0, 0, 0, 0}, look.cellRadius);
            if (underNumber) underNumber(cell);
            const Color ink = look.weekendNumbers ? dayInk(d, colors::ink) : colors::ink;
            label(world, cell, "number", "", {0, 0, look.cellWidth, look.cellHeight}, look.numberSize, ink,
                  Align::Center, true);
            grid.cells[static_cast<std::size_t>(7 * w + d)] = &cell;
        }
    }
    return grid;
}

}  // namespace sb::ui
