#include "platform/headless/recording_speech.hpp"

#include <utility>

namespace sb {

void RecordingSpeech::say(const std::string& text) {
    asked.push_back("say " + text);
    made_ = SpeechSound{std::vector<std::int16_t>(text.size(), 1000), 22050};
}

void RecordingSpeech::stop() {
    asked.push_back("stop");
    made_.reset();
}

std::optional<SpeechSound> RecordingSpeech::takeSound() { return std::exchange(made_, std::nullopt); }

std::vector<std::string> RecordingSpeech::said() const {
    std::vector<std::string> texts;
    for (const std::string& a : asked)
        if (a.rfind("say ", 0) == 0) texts.push_back(a.substr(4));
    return texts;
}

}  // namespace sb
