#pragma once
#include "services/round_frame.hpp"

#include <cstdint>
#include <string>

namespace sb {

// What the round frames of the matching games share: a choice round named by its screen, whose
// checker scores a right answer through ScoreUp (30 points at level 1, 50 otherwise) and has
// the right answer's button lit.
class MatchingFrame : public RoundGame {
public:
    std::string gameSCname;  // the name of the game screen; the stem of its best-score name

    virtual void ScoreUp() { scoreRightAnswer(pointsPerRightAnswer()); }
    using RoundGame::lightRightAnswer;

protected:
    RoundVariant variant() const override { return RoundVariant::Choice; }
    std::string bestScoreName() const override { return gameSCname; }
    std::int32_t pointsPerRightAnswer() const override { return lv == 1 ? 30 : 50; }
};

}  // namespace sb
