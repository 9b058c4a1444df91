#pragma once
#include "platform/world.hpp"
#include "selfcheck/reading_screen.hpp"

namespace sb {

// Fills the reference room's sub-page PAGE with the list of articles of ROOM, each opened in READING.
void fillArticlePage(World& world, Object& page, int room, const ReadingPage& reading);

}  // namespace sb
