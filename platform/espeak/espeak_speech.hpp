#pragma once
#include "platform/speech.hpp"

#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace sb {

// Korean speech through espeak-ng, made on a thread of its own that alone calls the library
// (which keeps global state: one of these per process). The thread starts, and loads the voice,
// on first use; sound is handed over in pieces of a few hundredths of a second as it is made,
// so it can start playing long before a long text is done.
class EspeakSpeech : public Speech {
public:
    // RATE in words a minute: espeak-ng's own pace is 175; slower is easier to follow.
    explicit EspeakSpeech(int rate = 130);
    ~EspeakSpeech() override;
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    bool hasKoreanVoice() override;
    void say(const std::string& text) override;
    void stop() override;
    std::optional<SpeechSound> takeSound() override;

private:
    struct Callback;  // what espeak-ng calls with the sound it made
    void start();
    void run();
    // Keeps COUNT samples made for the text being made; false once that text is no longer wanted.
    bool receive(const short* samples, int count);

    const int rate_;
    std::once_flag started_;
    std::thread worker_;
    std::promise<bool> voicePromise_;
    std::shared_future<bool> voice_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::optional<std::string> request_;
    std::uint64_t generation_ = 0;  // of the latest say() or stop()
    std::uint64_t making_ = 0;      // the generation whose text is being made
    bool quitting_ = false;
    std::vector<std::int16_t> made_;
    int sampleRate_ = 22050;
};

}  // namespace sb
