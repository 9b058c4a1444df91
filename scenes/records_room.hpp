#pragma once
#include "services/ui_builders.hpp"
#include "shell/main_menu.hpp"

namespace sb {

// "나의 기록", opened from the home panel: the scores, attendance and week parts.
void buildRecordsRoom(World& world, Object& canvas, MainMenu& menu);
// "오늘의 두뇌 운동" in BOX on the home panel: three rows that open their games.
void buildTodaysExercise(World& world, Object& home, ui::Box box, MainMenu& menu);

}  // namespace sb
