#include "platform/audio_source.hpp"

#include "platform/world.hpp"

namespace sb {

void AudioSource::playOneShot(const AudioClip& effect) {
    if (!effect.empty()) world().audio().playOneShot(effect, volume);
}

void AudioSource::play() {
    if (!clip.empty()) world().audio().playMusic(clip, loop, volume);
}

void AudioSource::stop() { world().audio().stopMusic(); }

void AudioSource::pause() { world().audio().pauseMusic(); }

bool AudioSource::isPlaying() const { return world().audio().musicPlaying(); }

}  // namespace sb
