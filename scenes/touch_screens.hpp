#pragma once
#include "services/game_screen_view.hpp"

namespace sb {

// The fruit and insect games' screens with a touch effect on their play area: a brief light
// over it whenever a tap reaches something of the game's scene.
GameScreen buildFruitGameScreen(World& world, Object& canvas);
GameScreen buildInsectGameScreen(World& world, Object& canvas);

}  // namespace sb
