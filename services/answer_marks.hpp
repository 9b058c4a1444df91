#pragma once
#include "platform/world.hpp"

namespace sb {

// The right and wrong marks: a big green O or red X over the middle of the screen that
// removes itself after a moment of game time.
Template rightMark();
Template wrongMark();

}  // namespace sb
