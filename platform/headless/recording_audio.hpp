#pragma once
#include "platform/audio.hpp"

#include <functional>
#include <string>
#include <vector>

namespace sb {

// Audio that plays nothing and records what would have played, with the time it started and
// how loud it would have been at the levels set.
class RecordingAudio : public Audio {
public:
    struct Played {
        enum class Kind { OneShot, MusicPlay, MusicStop, MusicPause, VoiceQueue, VoiceStop };
        Kind kind;
        AudioClip clip;
        double at;  // unscaled seconds
        float volume = 1;  // the volume asked for times its kind's level
        std::size_t samples = 0;  // of a piece of speech
    };
    explicit RecordingAudio(std::function<double()> now = {}) : now_(std::move(now)) {}
    void setClock(std::function<double()> now) { now_ = std::move(now); }

    void setLevels(const AudioLevels& levels) override { levels_ = levels; }
    void playOneShot(const AudioClip& clip, float volume) override;
    void playMusic(const AudioClip& clip, bool loop, float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    bool musicPlaying() const override { return playing_; }
    void queueVoice(const SpeechSound& sound) override;
    void stopVoice() override;

    const std::vector<Played>& played() const { return played_; }
    std::vector<Played> oneShots(const std::string& path) const;
    // How many one-shots of PATH were sounding at once at the busiest moment.
    int mostOverlapping(const std::string& path) const;
    const AudioClip& musicClip() const { return music_; }
    const AudioLevels& levels() const { return levels_; }
    // How loud the music sounds now: the volume it was started at times the music level.
    float musicVolume() const { return musicVolume_ * levels_.music; }
    std::vector<Played> ofKind(Played::Kind kind) const;
    void clear() { played_.clear(); }

private:
    double now() const { return now_ ? now_() : 0.0; }
    std::function<double()> now_;
    std::vector<Played> played_;
    AudioClip music_;
    float musicVolume_ = 1;
    bool playing_ = false;
    AudioLevels levels_;
};

}  // namespace sb
