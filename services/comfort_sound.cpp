#include "services/comfort_sound.hpp"

#include "services/comfort_settings.hpp"

namespace sb {

AudioLevels comfortLevels(const PreferenceStore& prefs) {
    if (readComfort(prefs, comfort::soundMuted)) return {0, 0, 0};
    return {readComfort(prefs, comfort::musicVolume) / 100.0f, readComfort(prefs, comfort::effectsVolume) / 100.0f, 1};
}

void applySoundLevels(World& world) { world.audio().setLevels(comfortLevels(world.preferences())); }

}  // namespace sb
