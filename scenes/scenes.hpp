#pragma once
#include "platform/world.hpp"
#include "scenes/app_settings.hpp"

namespace sb {

// Registers the app's scenes in build order: 0 "title", 1 "mainmenu", and shows them in the
// text size and contrast the person chose.
void registerScenes(World& world, const AppSettings& settings);

}  // namespace sb
