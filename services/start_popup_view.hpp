#pragma once
#include "services/game_start_popup_mgr.hpp"
#include "platform/world.hpp"

namespace sb {

// The start popup over the game screens: the instruction card ("startPopUp") with the game time
// of the round ("paceText") and the start,
// how-to and back buttons, and the how-to card ("Tutorial") with the round's rules
// ("rulesText") and its own start and back buttons. The back buttons ("backBtn") are left for
// the game room to bind. Hidden until a game opens it.
GameStartPopUpMgr& buildStartPopup(World& world, Object& canvas);

}  // namespace sb
