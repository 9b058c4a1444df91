#pragma once
#include "platform/world.hpp"
#include "shell/main_menu.hpp"

#include <string>

namespace sb {

// Fills the activity room's 맨손 체조 page (`actiRoom1`, below its title bar): the seated
// routine, step by step; its safety note's "다음에 할게요" goes back through MENU.
void fillExercisePage(World& world, Object& page, MainMenu& menu);

// Fills its 그림 그리기 page (`actiRoom3`): a paper, colours, brushes, undo, clear-all and
// saving. PICTURES_FOLDER is where pictures go first (empty: the desktop's Pictures folder).
void fillDrawingPage(World& world, Object& page, const std::string& picturesFolder);

}  // namespace sb
