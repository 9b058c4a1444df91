#include "services/sound_manager.hpp"

#include "platform/world.hpp"

namespace sb {

void SoundManager::awake() {
    soundMgr = object().getComponent<AudioSource>();
    if (!soundMgr) world().log().line("SoundManager: no audio source on " + object().name() + ", effects stay silent");
}

void SoundManager::PlayOSound() { playOnce(oSound); }

void SoundManager::PlayXSound() { playOnce(xSound); }

void SoundManager::PlaySound() { playOnce(btnsound); }

void SoundManager::PlayBtnSound(AudioClip bsound) { playOnce(bsound); }

void SoundManager::playOnce(const AudioClip& clip) {
    if (AudioSource* source = soundMgr.get()) source->playOneShot(clip);
}

}  // namespace sb
