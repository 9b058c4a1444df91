#pragma once
#include "services/game_start_popup_mgr.hpp"
#include "platform/world.hpp"

namespace sb {

// The start popup over the game screens: the instruction card ("startPopUp") with the start
// and how-to buttons, and the how-to card ("Tutorial"). Hidden until a game opens it.
GameStartPopUpMgr& buildStartPopup(World& world, Object& canvas);

}  // namespace sb
