#pragma once
#include "platform/world.hpp"
#include "scenes/app_settings.hpp"

namespace sb {

// The main-menu scene: home, rooms, game groups, game screens, popups and the quit box.
void buildMainMenuScene(World& world, const AppSettings& settings);

}  // namespace sb
