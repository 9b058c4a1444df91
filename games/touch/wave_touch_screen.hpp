#pragma once
#include "services/game_screen_view.hpp"

namespace sb {

// The fruit game (과일 찾기) and the insect game (곤충 찾기): a play area below the time and
// score, with the count of targets left above it. The play area's panel is the board's child
// "playArea"; the game's 3-D scene, its "Main Camera" and its walls live under the board's
// child named after the game's object ("Game_BandyEasyHard", "Game_Insect").
GameScreen buildFruitScreen(World& world, Object& canvas);
GameScreen buildInsectScreen(World& world, Object& canvas);

}  // namespace sb
