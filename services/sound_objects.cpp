#include "services/sound_objects.hpp"

#include "platform/world.hpp"
#include "services/sound_clips.hpp"

namespace sb {

SoundObjects buildSoundObjects(World& world, Object& parent) {
    Object& effectsObject = world.create("SoundManager", &parent);
    effectsObject.addComponent<AudioSource>().loop = false;
    auto& effects = effectsObject.addComponent<SoundManager>();
    effects.btnsound = clips::click();
    effects.oSound = clips::right();
    effects.xSound = clips::wrong();

    Object& musicObject = world.create("BgmManager", &parent);
    auto& source = musicObject.addComponent<AudioSource>();
    source.volume = 0.6f;
    auto& music = musicObject.addComponent<BgmManager>();
    music.gameBGM = clips::gameBgm();
    return {effects, music};
}

}  // namespace sb
