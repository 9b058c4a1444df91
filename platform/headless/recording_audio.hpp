#pragma once
#include "platform/audio.hpp"

#include <functional>
#include <string>
#include <vector>

namespace sb {

// Audio that plays nothing and records what would have played, with the time it started.
class RecordingAudio : public Audio {
public:
    struct Played {
        enum class Kind { OneShot, MusicPlay, MusicStop, MusicPause };
        Kind kind;
        AudioClip clip;
        double at;  // unscaled seconds
    };
    explicit RecordingAudio(std::function<double()> now = {}) : now_(std::move(now)) {}
    void setClock(std::function<double()> now) { now_ = std::move(now); }

    void playOneShot(const AudioClip& clip, float volume) override;
    void playMusic(const AudioClip& clip, bool loop, float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    bool musicPlaying() const override { return playing_; }

    const std::vector<Played>& played() const { return played_; }
    std::vector<Played> oneShots(const std::string& path) const;
    // How many one-shots of PATH were sounding at once at the busiest moment.
    int mostOverlapping(const std::string& path) const;
    const AudioClip& musicClip() const { return music_; }
    void clear() { played_.clear(); }

private:
    double now() const { return now_ ? now_() : 0.0; }
    std::function<double()> now_;
    std::vector<Played> played_;
    AudioClip music_;
    bool playing_ = false;
};

}  // namespace sb
