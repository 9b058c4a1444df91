#pragma once
#include "app/command_line.hpp"
#include "scenes/app_settings.hpp"

namespace sb {

// The app in its window: real sound, preferences in the data folder, links through xdg-open.
int runWindowed(const CommandLine& cl, const AppSettings& settings);

}  // namespace sb
