#pragma once
#include "platform/audio.hpp"
#include "platform/world.hpp"

namespace sb {

// The sound levels the settings ask for: music and effects as set, speech at full, and all silent
// while the sound is switched off.
AudioLevels comfortLevels(const PreferenceStore& prefs);
// Puts them into effect on the world's audio at once.
void applySoundLevels(World& world);

}  // namespace sb
