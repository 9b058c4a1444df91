#pragma once
#include "games/matching/same_image_checker.hpp"
#include "games/matching/matching_frame.hpp"

#include <string>

namespace sb {

// The memorize round: each question first shows its picture with a countdown while the answer
// buttons are hidden (IDLE), then hides the picture and shows the buttons (QUIZ). Its checker
// judges the answers; a right answer scores through ScoreUp and brings the next memorizing.
class GameSC2_23 : public MatchingFrame {
public:
    enum class GAMESTATE { IDLE = 0, QUIZ = 1 };

    GAMESTATE gameState = GAMESTATE::IDLE;
    Ref<Text> QtimeTX;  // the memorizing countdown, in red
    float Quiztime = 0;
    float quizTimeMax = 5;  // memorizing seconds per question
    // The answer the checker confirmed last, and the one that ends a question's answering: the
    // checker's right answer is always answer 1, so QuesNum stays 1.
    std::int32_t QuesNum = 1;
    std::int32_t BtNum = 0;
    Ref<Object> QDraw;  // the picture to memorize: an Image and a TweenPlayer
    Ref<Button> BT1, BT2, BT3, BT4;
    Ref<SameImageChecker> script;

    // The first round runs from the creation on, at the game time chosen in the settings.
    void awake() override {
        QuesNum = 1;
        beginRound();
    }
    // The checker's right answer: its points, and the answering is over.
    void ScoreUp() override;
    void ResetGame();
    // 0: memorizing a picture just dealt, shown and with the full time; anything else: answering.
    void SetGameState(int state);

protected:
    void runQuestionClock() override;

private:
    void showAnswers(bool on);
    void paintQDraw(float alpha);
    // The memorizing time runs, and the answers are hidden, only while there is a picture to
    // memorize: between a right answer and the next deal the answered question stays up with its
    // marks and the countdown waits at its full time.
    bool pictureShown_ = false;
};

}  // namespace sb
