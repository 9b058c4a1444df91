#pragma once
#include "platform/speech.hpp"

#include <string>
#include <vector>

namespace sb {

// Speech that notes what it was asked ("say TEXT", "stop") and makes one piece of sound per
// text, a sample for each byte, at once.
class RecordingSpeech : public Speech {
public:
    bool koreanVoice = true;
    std::vector<std::string> asked;

    bool hasKoreanVoice() override { return koreanVoice; }
    void say(const std::string& text) override;
    void stop() override;
    std::optional<SpeechSound> takeSound() override;
    // The texts asked for, in order.
    std::vector<std::string> said() const;

private:
    std::optional<SpeechSound> made_;
};

}  // namespace sb
