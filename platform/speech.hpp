#pragma once
#include "platform/audio.hpp"

#include <optional>
#include <string>

namespace sb {

// Makes Korean text into speech away from the main thread; the sound comes back in pieces as
// it is made, for the audio's speech channel.
class Speech {
public:
    virtual ~Speech() = default;
    // Whether a Korean voice is installed; without one nothing is ever made.
    virtual bool hasKoreanVoice() = 0;
    // Starts making TEXT, in place of whatever was being made.
    virtual void say(const std::string& text) = 0;
    // Drops whatever is being made and not yet taken.
    virtual void stop() = 0;
    // The sound made for the latest text since the last call; none while nothing new is made.
    virtual std::optional<SpeechSound> takeSound() = 0;
};

}  // namespace sb
