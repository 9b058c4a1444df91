#pragma once
#include <string>

namespace sb {

// A sound by resource path ("sounds/right"), with its length for overlap bookkeeping.
struct AudioClip {
    std::string path;
    float length = 0.0f;
    bool empty() const { return path.empty(); }
    bool operator==(const AudioClip&) const = default;
};

// One-shot effects that overlap freely, and one music channel.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void playOneShot(const AudioClip& clip, float volume) = 0;
    // Starts CLIP from its beginning, looping when LOOP is set.
    virtual void playMusic(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual bool musicPlaying() const = 0;
};

}  // namespace sb
