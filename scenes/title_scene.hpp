#pragma once
#include "platform/world.hpp"
#include "scenes/app_settings.hpp"

namespace sb {

// The scene the app starts in: sign-in, registration with its agreements, the way in without
// an account, and the title scene's message boxes.
void buildTitleScene(World& world, const AppSettings& settings);

}  // namespace sb
