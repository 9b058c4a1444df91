#pragma once
#include "platform/audio.hpp"

#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <vector>
#include <mutex>
#include <string>

namespace sb {

class Resources;
class DebugLog;

// Audio through SDL2_mixer: one-shots overlap on a pool of channels, music streams on its
// own, speech is mixed in over both from a queue of its own. Without a sound device it stays
// silent: one line in the log, then every call does nothing.
class SdlAudio : public Audio {
public:
    // MASTER (0 to 1) scales every volume, from the app's settings.
    SdlAudio(const Resources& resources, DebugLog& log, float master = 1.0f);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void setLevels(const AudioLevels& levels) override;
    void playOneShot(const AudioClip& clip, float volume) override;
    void playMusic(const AudioClip& clip, bool loop, float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    bool musicPlaying() const override;
    void queueVoice(const SpeechSound& sound) override;
    void stopVoice() override;

    bool silent() const { return !open_; }
    // How many one-shots sound at this moment.
    int soundingOneShots() const;
    // Whether speech is still to be heard.
    bool voiceSounding() const;

private:
    // Runs on the sound device's thread after the channels and the music are mixed.
    static void mixVoice(void* self, Uint8* stream, int length);
    Mix_Chunk* chunk(const std::string& path);
    Mix_Music* music(const std::string& path);

    const Resources& resources_;
    DebugLog& log_;
    float master_ = 1.0f;
    AudioLevels levels_;
    float musicVolume_ = 1.0f;  // as the music playing was asked for, before the levels
    bool open_ = false;
    // Speech waiting to be heard, already in the device's format; shared with the device's thread.
    mutable std::mutex voiceLock_;
    SDL_AudioStream* voice_ = nullptr;
    int voiceRate_ = 0;
    SDL_AudioFormat deviceFormat_ = AUDIO_S16SYS;
    int deviceChannels_ = 2, deviceRate_ = MIX_DEFAULT_FREQUENCY;
    std::vector<Uint8> voiceBuffer_;
    std::atomic<int> voiceVolume_{MIX_MAX_VOLUME};
    std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: could not be loaded (reported once)
    std::map<std::string, Mix_Music*> music_;
};

}  // namespace sb
