#pragma once
#include "platform/object.hpp"
#include "platform/world.hpp"

namespace sb {

// Builds the hidden result popup "gamePopUp" under PARENT (a full-canvas panel): a GamePopUpMgr wired to
// its "resultText" and "highScoreText" labels, a scale-up tween, and the buttons "retryBtn" and "exitBtn",
// left unbound for the game screen. Build it after the game's own widgets so it covers them when shown.
Object& buildResultPopup(World& world, Object& parent);

}  // namespace sb
