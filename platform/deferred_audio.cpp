#include "platform/deferred_audio.hpp"

namespace sb {

DeferredAudio::DeferredAudio(std::function<std::unique_ptr<Audio>()> open) : opener_(std::move(open)) {}

void DeferredAudio::open() {
    if (device_ || !opener_) return;
    device_ = opener_();
    opener_ = nullptr;
    if (device_) device_->setLevels(levels_);
    if (device_ && waiting_) device_->playMusic(waiting_->clip, waiting_->loop, waiting_->volume);
    waiting_.reset();
}

void DeferredAudio::setLevels(const AudioLevels& levels) {
    levels_ = levels;
    if (device_) device_->setLevels(levels);
}

void DeferredAudio::playOneShot(const AudioClip& clip, float volume) {
    if (device_) device_->playOneShot(clip, volume);
}

void DeferredAudio::playMusic(const AudioClip& clip, bool loop, float volume) {
    if (device_) device_->playMusic(clip, loop, volume);
    else waiting_ = Music{clip, loop, volume};
}

void DeferredAudio::stopMusic() {
    if (device_) device_->stopMusic();
    waiting_.reset();
}

void DeferredAudio::pauseMusic() {
    if (device_) device_->pauseMusic();
    waiting_.reset();
}

bool DeferredAudio::musicPlaying() const { return device_ ? device_->musicPlaying() : waiting_.has_value(); }

void DeferredAudio::queueVoice(const SpeechSound& sound) {
    if (device_) device_->queueVoice(sound);
}

void DeferredAudio::stopVoice() {
    if (device_) device_->stopVoice();
}

}  // namespace sb
