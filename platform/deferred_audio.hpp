#pragma once
#include "platform/audio.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace sb {

// Audio whose device opens only when asked to (after the window's first frame, so opening the
// sound device does not delay it). Until then one-shots and speech are dropped, since nothing
// has been seen that could make them, and the music asked for waits: it starts when the device
// opens, at the levels set last.
class DeferredAudio : public Audio {
public:
    explicit DeferredAudio(std::function<std::unique_ptr<Audio>()> open);

    // Opens the device once; later calls do nothing.
    void open();
    bool opened() const { return static_cast<bool>(device_); }

    void setLevels(const AudioLevels& levels) override;
    void playOneShot(const AudioClip& clip, float volume) override;
    void playMusic(const AudioClip& clip, bool loop, float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    bool musicPlaying() const override;
    void queueVoice(const SpeechSound& sound) override;
    void stopVoice() override;

private:
    struct Music {
        AudioClip clip;
        bool loop;
        float volume;
    };
    std::function<std::unique_ptr<Audio>()> opener_;
    std::unique_ptr<Audio> device_;
    std::optional<Music> waiting_;
    AudioLevels levels_;  // asked for before the device opened, and neither stopped nor paused
};

}  // namespace sb
