#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sb {

// A sound by resource path ("sounds/right"), with its length for overlap bookkeeping.
struct AudioClip {
    std::string path;
    float length = 0.0f;
    bool empty() const { return path.empty(); }
    bool operator==(const AudioClip&) const = default;
};

// A piece of speech: mono 16-bit samples, RATE of them per second.
struct SpeechSound {
    std::vector<std::int16_t> samples;
    int rate = 22050;
};

// How loud each kind of sound plays, from 0 (silent) to 1 (as loud as it was asked for).
struct AudioLevels {
    float music = 1, effects = 1, voice = 1;
    bool operator==(const AudioLevels&) const = default;
};

// One-shot effects that overlap freely, one music channel and one speech channel.
class Audio {
public:
    virtual ~Audio() = default;
    // Scales every later one-shot and speech, and the music: the music playing now at once.
    virtual void setLevels(const AudioLevels& levels) = 0;
    virtual void playOneShot(const AudioClip& clip, float volume) = 0;
    // Starts CLIP from its beginning, looping when LOOP is set.
    virtual void playMusic(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual bool musicPlaying() const = 0;
    // Speech: each piece plays after what was queued before it.
    virtual void queueVoice(const SpeechSound& sound) = 0;
    // Silences the speech at once and drops what is queued.
    virtual void stopVoice() = 0;
};

}  // namespace sb
