#pragma once
#include "platform/geometry.hpp"
#include "platform/physics.hpp"
#include "platform/world.hpp"

#include <optional>

namespace sb {

// What a tap at canvas point AT lands on in the 3-D play space that holds WITHIN: the nearest
// body that the main camera's ray through AT hits, if its object lies in WITHIN. Nothing when a
// widget drawn over the play space (a popup, a box) is under the finger: it takes the tap.
std::optional<RayHit> tappedIn(World& world, const Object& within, Vec2 at);

}  // namespace sb
