#pragma once
#include "platform/world.hpp"

namespace sb {

// The right mark: a thick green ring drawn round the answer, hollow, so the answer stays readable.
Template rightMark();
// The wrong mark: the pressed button covered in red with a large white X, for a second.
Template wrongMark();

// A small green ring on a white disc at the top right corner of BUTTON ("rightBadge", its ring
// a child), which the right answer's green carries for as long as it is lit: the answer is
// told by a mark, not by its colour alone.
Object& addRightBadge(World& world, Object& button);

// Spawns MARK under PARENT, fitted over TARGET (the pressed button, or what shows the answer)
// when TARGET lies inside PARENT, else over the middle of PARENT. Marks remove themselves.
Object& spawnMark(World& world, const Template& mark, Object& parent, Object* target);

}  // namespace sb
