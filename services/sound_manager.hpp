#pragma once
#include "platform/audio.hpp"
#include "platform/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/ref.hpp"

namespace sb {

// The effects of one screen, played as overlapping one-shots on the audio source of its own object.
class SoundManager : public Behaviour {
public:
    Ref<AudioSource> soundMgr;
    AudioClip btnsound;
    AudioClip oSound;
    AudioClip xSound;

    void awake() override;
    void PlayOSound();
    void PlayXSound();
    void PlaySound();
    // For controls that carry their own clip.
    void PlayBtnSound(AudioClip bsound);

private:
    void playOnce(const AudioClip& clip);
};

}  // namespace sb
