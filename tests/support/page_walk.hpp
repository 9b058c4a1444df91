#pragma once
#include "platform/world.hpp"

#include <functional>

namespace sb::test {

// Shows each page of the scene in WORLD (every object over the whole canvas below the roots: a
// screen, a room, a popup, but not the bare backdrops inside popups) alone, over the pages that
// hold it, as it was built; runs SETTLE, then JUDGE on each page still shown. Stops at the first
// page JUDGE refuses and returns false; puts every page back as it was built otherwise.
bool everyPage(World& world, const std::function<void()>& settle, const std::function<bool(Object& page)>& judge);

}  // namespace sb::test
