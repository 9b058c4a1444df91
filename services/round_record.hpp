#pragma once
#include "platform/behaviour.hpp"
#include "platform/clock.hpp"

#include <cstdint>
#include <string>

namespace sb {

// One round as it ended: what was played, how it went, and when.
struct RoundRecord {
    std::string game;  // the game's behaviour name, as its panel is named ("QuizAntonym")
    std::int32_t level = 1;
    std::int32_t score = 0;
    std::int32_t rightAnswers = 0;
    std::int32_t wrongAnswers = 0;
    double secondsPlayed = 0;  // game time that ran, pauses left out
    LocalDateTime endedAt;
    std::string pace = "normal";  // "normal", "relaxed" or "untimed"
    bool finished = true;         // false: left before its end with "그만하기"
};

// Where every round goes when it ends. The scene registers one as the world's instance; a world
// without one keeps no record.
class RoundRecorder : public Behaviour {
public:
    virtual void record(const RoundRecord& round) = 0;
};

}  // namespace sb
