#pragma once
#include "platform/world.hpp"
#include "services/bgm_manager.hpp"
#include "services/game_start_popup_mgr.hpp"
#include "shell/game_room_manager.hpp"
#include "shell/main_menu.hpp"

namespace sb {

// The ten game-group panels with an entry for every game. Built before the home panel, which
// Home shows over a group panel that it leaves open.
GameRoomManager& buildGameGroups(World& world, Object& canvas, MainMenu& menu);
// The game room page: one tile per group; a tile opens its group and hides every other.
void buildGameRoomPage(World& world, Object& canvas, MainMenu& menu, GameRoomManager& groups);
// The entries of the games that can be played, wired to open their screens over every room;
// a screen is built the first time its entry or a path names it.
// Opens BEHAVIOUR's game as its entry's first level button would; false when it has no entry
// that can be played.
bool launchGame(MainMenu& menu, const std::string& behaviour);

void buildGameScreens(World& world, Object& canvas, MainMenu& menu, GameStartPopUpMgr& startPopUp, BgmManager& bgm);

}  // namespace sb
