#pragma once
#include "platform/audio.hpp"

#include <SDL_mixer.h>

#include <map>
#include <string>

namespace sb {

class Resources;
class DebugLog;

// Audio through SDL2_mixer: one-shots overlap on a pool of channels, music streams on its
// own. Without a sound device it stays silent: one line in the log, then every call does nothing.
class SdlAudio : public Audio {
public:
    // MASTER (0 to 1) scales every volume, from the app's settings.
    SdlAudio(const Resources& resources, DebugLog& log, float master = 1.0f);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playOneShot(const AudioClip& clip, float volume) override;
    void playMusic(const AudioClip& clip, bool loop, float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    bool musicPlaying() const override;

    bool silent() const { return !open_; }
    // How many one-shots sound at this moment.
    int soundingOneShots() const;

private:
    Mix_Chunk* chunk(const std::string& path);
    Mix_Music* music(const std::string& path);

    const Resources& resources_;
    DebugLog& log_;
    float master_ = 1.0f;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: could not be loaded (reported once)
    std::map<std::string, Mix_Music*> music_;
};

}  // namespace sb
