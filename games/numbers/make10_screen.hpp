#pragma once
#include "services/game_screen_view.hpp"

namespace sb {

// The make-ten screen: the equation large, with an empty box where the missing number goes,
// and the number buttons 1 to 9 in a 3 x 3 grid.
GameScreen buildMake10Screen(World& world, Object& canvas);

}  // namespace sb
