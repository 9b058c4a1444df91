#pragma once
#include "services/game_screen_view.hpp"

namespace sb {

// The name-choice screen: the question picture large in a card, four big name buttons below.
GameScreen buildChooseNameScreen(World& world, Object& canvas);

}  // namespace sb
