#pragma once
#include "platform/world.hpp"
#include "shell/game_room_manager.hpp"
#include "shell/main_menu.hpp"

namespace sb {

// The ten game-group panels with an entry for every game. Built before the home panel, which
// Home shows over a group panel that it leaves open.
GameRoomManager& buildGameGroups(World& world, Object& canvas, MainMenu& menu);
// The game room page: one tile per group; a tile opens its group and hides every other.
void buildGameRoomPage(World& world, Object& canvas, MainMenu& menu, GameRoomManager& groups);

}  // namespace sb
