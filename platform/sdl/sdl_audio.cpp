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
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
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
    Mix_Volume(channel, mixVolume(volume * master_));
    Mix_PlayChannel(channel, c, 0);
}

void SdlAudio::playMusic(const AudioClip& clip, bool loop, float volume) {
    if (!open_ || clip.empty()) return;
    Mix_Music* m = music(clip.path);
    if (!m) return;
    // Halting first makes a play after a pause start from the beginning.
    Mix_HaltMusic();
    Mix_VolumeMusic(mixVolume(volume * master_));
    Mix_PlayMusic(m, loop ? -1 : 0);
}

void SdlAudio::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

bool SdlAudio::musicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

int SdlAudio::soundingOneShots() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace sb
