#pragma once
#include "games/numbers/number_answer_round.hpp"

namespace sb {

// The make-ten game: n + ? = 10 (and at level 2 also f x ? = 10 for f of 2, 5 and 10); the
// number button that completes the equation fades the missing number in and scores.
class GameMake10 : public NumberAnswerRound {
public:
    Ref<Text> Ques;        // the first operand
    Ref<Text> AnswerText;  // the missing number; its alpha is faded in
    Ref<Object> Answer;    // holds AnswerText; hidden while the question waits for its answer
    std::int32_t qNum1 = 0;
    std::int32_t LastqNum1 = 0;  // first operand of the last addition
    std::int32_t qNum2 = 0;      // the missing number
    Ref<Text> opera;
    std::int32_t qNumResult = 10;  // what every equation makes

    void NextQuestion() override;
    void MakeQuestionPlus();
    void MakeQuestionMultiply();
    // Two further makers that the game itself does not use; their question is all in Ques.
    void MakeQuestionMinus();
    void MakeQuestionDevine();
    Routine AnswerAnim() override;

protected:
    std::string bestScoreName() const override { return "Game10Make"; }
    std::int32_t rightNumber() const override { return qNum2; }

private:
    void hideAnswer();
    void show(const std::string& ques, const char* op);
};

}  // namespace sb
