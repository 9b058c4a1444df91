#pragma once
#include "services/bgm_manager.hpp"
#include "services/sound_manager.hpp"

namespace sb {

struct SoundObjects {
    SoundManager& effects;
    BgmManager& music;
};

// The screen's sound object "SoundManager" (right, wrong and button clips) and its music
// object "BgmManager" (the game music), each with its own audio source.
SoundObjects buildSoundObjects(World& world, Object& parent);

}  // namespace sb
