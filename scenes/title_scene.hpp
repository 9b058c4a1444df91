#pragma once
#include "platform/world.hpp"

namespace sb {

// The scene the app will start in once sign-in exists: its name and a way into the main menu.
void buildTitleScene(World& world);

}  // namespace sb
