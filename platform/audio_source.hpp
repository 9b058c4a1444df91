#pragma once
#include "platform/audio.hpp"
#include "platform/component.hpp"

namespace sb {

// The audio source on an object: a current clip for music and one-shots for effects.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1.0f;
    bool loop = true;

    void playOneShot(const AudioClip& effect);
    void play();
    void stop();
    void pause();
    bool isPlaying() const;
};

}  // namespace sb
