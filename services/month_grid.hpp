#pragma once
#include "services/ui_builders.hpp"

#include <array>
#include <functional>

namespace sb::ui {

// Where a month grid stands under its parent and how it reads.
struct MonthGridLook {
    float left = 0, columnStep = 0;      // the Sunday column's centre, and the step to the next column
    float namesY = 0, namesHeight = 90;  // the row of weekday names
    float firstWeekY = 0, weekStep = 0;  // the first week's centre, and the step down to the next week
    float cellWidth = 0, cellHeight = 0, cellRadius = 0;
    float numberSize = sizes::body;
    Color weekdayInk = colors::ink;  // the names of Monday to Friday; Sunday and Saturday have their own
    bool weekendNumbers = true;      // Sunday's and Saturday's numbers in their colours too
};

struct MonthGrid {
    std::array<Object*, 6> weeks{};
    std::array<Object*, 42> cells{};  // week by week, Sunday first
};

// Under PARENT: the weekday names "weekday0".."weekday6", Sunday first in red and Saturday in
// blue, and six week rows "week0".."week5" of seven cells "day0".."day6". Each cell is a clear
// panel holding an empty label "number"; UNDER_NUMBER, if given, adds to each cell what lies
// beneath its number.
MonthGrid monthGrid(World& world, Object& parent, const MonthGridLook& look,
                    const std::function<void(Object& cell)>& underNumber = {});

}  // namespace sb::ui
