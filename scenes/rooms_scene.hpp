#pragma once
#include "platform/world.hpp"
#include "scenes/app_settings.hpp"
#include "services/sound_manager.hpp"
#include "shell/main_menu.hpp"

namespace sb {

// The reference, check, media and activity rooms with their sub-pages and popups.
void buildReferenceRoom(World& world, Object& canvas, MainMenu& menu);
void buildCheckRoom(World& world, Object& canvas, MainMenu& menu, SoundManager& sounds);
void buildMediaRoom(World& world, Object& canvas, MainMenu& menu);
void buildActivityRoom(World& world, Object& canvas, MainMenu& menu, const AppSettings& settings);

}  // namespace sb
