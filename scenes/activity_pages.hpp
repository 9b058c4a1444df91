#pragma once
#include "platform/world.hpp"
#include "shell/main_menu.hpp"

#include <string>

namespace sb {

// The activity room's 맨손 체조 page (`actiRoom1`): the seated routine, step by step.
void buildExercisePage(World& world, Object& canvas, MainMenu& menu);

// Its 그림 그리기 page (`actiRoom3`): a paper, colours, brushes, undo, clear-all and saving.
// PICTURES_FOLDER is where pictures go first (empty: the desktop's Pictures folder).
void buildDrawingPage(World& world, Object& canvas, MainMenu& menu, const std::string& picturesFolder);

}  // namespace sb
