#include "platform/sdl/sdl_audio.hpp"

#include "platform/debug_log.hpp"
#include "platform/resources.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

constexpr int kChannels = 16;
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio(const Resources& resources, DebugLog& log, float master)
    : resources_(resources), log_(log), master_(std::clamp(master, 0.0f, 1.0f)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.line(std::string("audio: no sound device, running silently (") + SDL_GetError() + ")");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.line(std::string("audio: no sound device, running silently (") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    voiceVolume_ = mixVolume(master_);
    Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    Mix_SetPostMix(&SdlAudio::mixVoice, this);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (voice_) SDL_FreeAudioStream(voice_);
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [path, m] : music_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    auto [it, fresh] = chunks_.try_emplace(path, nullptr);
    if (fresh) {
        it->second = Mix_LoadWAV(resources_.file(path).c_str());
        if (!it->second) log_.line("audio: cannot load " + path + " (" + Mix_GetError() + ")");
    }
    return it->second;
}

Mix_Music* SdlAudio::music(const std::string& path) {
    auto [it, fresh] = music_.try_emplace(path, nullptr);
    if (fresh) {
        it->second = Mix_LoadMUS(resources_.file(path).c_str());
        if (!it->second) log_.line("audio: cannot load " + path + " (" + Mix_GetError() + ")");
    }
    return it->second;
}

void SdlAudio::playOneShot(const AudioClip& clip, float volume) {
    if (!open_ || clip.empty()) return;
    Mix_Chunk* c = chunk(clip.path);
    if (!c) return;
    // Pick the channel first so its volume is set before the first sample plays.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        channel = Mix_GroupOldest(-1);
        Mix_HaltChannel(channel);
    }
    Mix_Volume(channel, mixVolume(volume * master_ * levels_.effects));
    Mix_PlayChannel(channel, c, 0);
}

void SdlAudio::setLevels(const AudioLevels& levels) {
    levels_ = levels;
    voiceVolume_ = mixVolume(master_ * levels.voice);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_ * master_ * levels_.music));
}

void SdlAudio::playMusic(const AudioClip& clip, bool loop, float volume) {
    if (!open_ || clip.empty()) return;
    Mix_Music* m = music(clip.path);
    if (!m) return;
    // Halting first makes a play after a pause start from the beginning.
    Mix_HaltMusic();
    musicVolume_ = volume;
    Mix_VolumeMusic(mixVolume(volume * master_ * levels_.music));
    Mix_PlayMusic(m, loop ? -1 : 0);
}

void SdlAudio::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

bool SdlAudio::musicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudio::queueVoice(const SpeechSound& sound) {
    if (!open_ || sound.samples.empty()) return;
    std::lock_guard lock(voiceLock_);
    if (voice_ && voiceRate_ != sound.rate) {
        SDL_FreeAudioStream(voice_);
        voice_ = nullptr;
    }
    if (!voice_) {
        voice_ = SDL_NewAudioStream(AUDIO_S16SYS, 1, sound.rate, deviceFormat_, static_cast<Uint8>(deviceChannels_),
                                    deviceRate_);
        voiceRate_ = sound.rate;
        if (!voice_) {
            log_.line(std::string("audio: speech cannot be played (") + SDL_GetError() + ")");
            return;
        }
    }
    SDL_AudioStreamPut(voice_, sound.samples.data(), static_cast<int>(sound.samples.size() * sizeof(std::int16_t)));
    // Each piece is heard to its end, not held back for samples that may never follow.
    SDL_AudioStreamFlush(voice_);
}

void SdlAudio::stopVoice() {
    if (!open_) return;
    std::lock_guard lock(voiceLock_);
    if (voice_) SDL_AudioStreamClear(voice_);
}

void SdlAudio::mixVoice(void* self, Uint8* stream, int length) {
    auto& audio = *static_cast<SdlAudio*>(self);
    std::lock_guard lock(audio.voiceLock_);
    if (!audio.voice_ || SDL_AudioStreamAvailable(audio.voice_) == 0) return;
    audio.voiceBuffer_.resize(static_cast<std::size_t>(length));
    const int got = SDL_AudioStreamGet(audio.voice_, audio.voiceBuffer_.data(), length);
    if (got > 0)
        SDL_MixAudioFormat(stream, audio.voiceBuffer_.data(), audio.deviceFormat_, static_cast<Uint32>(got),
                           audio.voiceVolume_.load());
}

bool SdlAudio::voiceSounding() const {
    std::lock_guard lock(voiceLock_);
    return voice_ && SDL_AudioStreamAvailable(voice_) > 0;
}

int SdlAudio::soundingOneShots() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace sb
