#include "platform/espeak/espeak_speech.hpp"

#include <espeak-ng/espeak_ng.h>

#include <utility>

namespace sb {
namespace {

// Sound is handed over every this many milliseconds of speech made.
constexpr int kPieceMs = 50;

bool initialise(int rate, int& sampleRate) {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK) {
        espeak_ng_ClearErrorContext(&context);
        return false;
    }
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kPieceMs, nullptr) != ENS_OK) return false;
    sampleRate = espeak_ng_GetSampleRate();
    if (espeak_ng_SetVoiceByName("ko") != ENS_OK) return false;
    espeak_ng_SetParameter(espeakRATE, rate, 0);
    return true;
}

}  // namespace

struct EspeakSpeech::Callback {
    static int onSound(short* samples, int count, espeak_EVENT* events) {
        auto* self = static_cast<EspeakSpeech*>(events->user_data);
        return self && self->receive(samples, count) ? 0 : 1;
    }
};

EspeakSpeech::EspeakSpeech(int rate) : rate_(rate), voice_(voicePromise_.get_future().share()) {}

EspeakSpeech::~EspeakSpeech() {
    {
        std::lock_guard lock(lock_);
        quitting_ = true;
        ++generation_;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void EspeakSpeech::start() {
    std::call_once(started_, [this] { worker_ = std::thread(&EspeakSpeech::run, this); });
}

bool EspeakSpeech::hasKoreanVoice() {
    start();
    return voice_.get();
}

void EspeakSpeech::say(const std::string& text) {
    start();
    {
        std::lock_guard lock(lock_);
        ++generation_;
        request_ = text;
        made_.clear();
    }
    wake_.notify_all();
}

void EspeakSpeech::stop() {
    std::lock_guard lock(lock_);
    ++generation_;
    request_.reset();
    made_.clear();
}

std::optional<SpeechSound> EspeakSpeech::takeSound() {
    std::lock_guard lock(lock_);
    if (made_.empty()) return std::nullopt;
    return SpeechSound{std::exchange(made_, {}), sampleRate_};
}

bool EspeakSpeech::receive(const short* samples, int count) {
    std::lock_guard lock(lock_);
    if (quitting_ || making_ != generation_) return false;
    if (samples && count > 0) made_.insert(made_.end(), samples, samples + count);
    return true;
}

void EspeakSpeech::run() {
    int sampleRate = 22050;
    const bool voice = initialise(rate_, sampleRate);
    {
        std::lock_guard lock(lock_);
        sampleRate_ = sampleRate;
    }
    voicePromise_.set_value(voice);
    if (voice) espeak_SetSynthCallback(&Callback::onSound);
    for (;;) {
        std::string text;
        {
            std::unique_lock lock(lock_);
            wake_.wait(lock, [this] { return quitting_ || request_; });
            if (quitting_) break;
            text = std::move(*request_);
            request_.reset();
            making_ = generation_;
        }
        // Without a voice a request is only dropped.
        if (voice)
            espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakENDPAUSE,
                                 nullptr, this);
    }
    // No espeak_ng_Terminate: it can wait forever on the library's own event thread, and the
    // library's memory goes with the process.
}

}  // namespace sb
