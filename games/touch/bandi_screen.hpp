#pragma once
#include "services/game_screen_view.hpp"
#include "services/resource_check.hpp"

namespace sb {

// The pop-up game's screen: an evening sky over the whole board where fireflies (and at the
// hard level bats) pop up one at a time, each big enough for a fingertip.
GameScreen buildBandiScreen(World& world, Object& canvas);

// The firefly and the bat pictures are there and decode.
void checkBandiPictures(ResourceCheck& check);

}  // namespace sb
