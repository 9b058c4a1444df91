#include "platform/headless/recording_audio.hpp"

#include <algorithm>

namespace sb {

void RecordingAudio::playOneShot(const AudioClip& clip, float volume) {
    played_.push_back({Played::Kind::OneShot, clip, now(), volume * levels_.effects});
}

void RecordingAudio::playMusic(const AudioClip& clip, bool, float volume) {
    music_ = clip;
    musicVolume_ = volume;
    playing_ = true;
    played_.push_back({Played::Kind::MusicPlay, clip, now(), volume * levels_.music});
}

void RecordingAudio::queueVoice(const SpeechSound& sound) {
    played_.push_back({Played::Kind::VoiceQueue, {}, now(), levels_.voice, sound.samples.size()});
}

void RecordingAudio::stopVoice() { played_.push_back({Played::Kind::VoiceStop, {}, now()}); }

std::vector<RecordingAudio::Played> RecordingAudio::ofKind(Played::Kind kind) const {
    std::vector<Played> out;
    for (auto& p : played_)
        if (p.kind == kind) out.push_back(p);
    return out;
}

void RecordingAudio::stopMusic() {
    playing_ = false;
    played_.push_back({Played::Kind::MusicStop, music_, now()});
}

void RecordingAudio::pauseMusic() {
    playing_ = false;
    played_.push_back({Played::Kind::MusicPause, music_, now()});
}

std::vector<RecordingAudio::Played> RecordingAudio::oneShots(const std::string& path) const {
    std::vector<Played> out;
    for (auto& p : played_)
        if (p.kind == Played::Kind::OneShot && p.clip.path == path) out.push_back(p);
    return out;
}

int RecordingAudio::mostOverlapping(const std::string& path) const {
    auto shots = oneShots(path);
    int best = 0;
    for (auto& a : shots) {
        int sounding = 0;
        for (auto& b : shots)
            if (b.at <= a.at && a.at < b.at + b.clip.length) ++sounding;
        best = std::max(best, sounding);
    }
    return best;
}

}  // namespace sb
