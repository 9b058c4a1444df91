#pragma once
#include "platform/world.hpp"
#include "scenes/app_settings.hpp"

namespace sb {

// Registers the app's scenes in build order: 0 "title", 1 "mainmenu".
void registerScenes(World& world, const AppSettings& settings);

}  // namespace sb
