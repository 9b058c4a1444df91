#pragma once
#include "services/game_screen_view.hpp"

#include <map>
#include <string>

namespace sb {

using GameScreenBuilder = GameScreen (*)(World& world, Object& canvas);

// The games that can be played now, by behaviour name; the others show "준비 중".
const std::map<std::string, GameScreenBuilder>& gameScreenBuilders();

}  // namespace sb
