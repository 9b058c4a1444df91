#pragma once
#include "platform/geometry.hpp"
#include "platform/world.hpp"

namespace sb {

// What a tap at canvas point AT lands on in the 3-D play space that holds WITHIN: the object of
// the nearest body that the main camera's ray through AT hits, if it lies in WITHIN. Nothing when
// a widget drawn over the play space (a popup, a box) is under the finger: it takes the tap.
Object* tappedIn(World& world, const Object& within, Vec2 at);

}  // namespace sb
