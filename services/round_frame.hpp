#pragma once
#include "platform/behaviour.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/widgets.hpp"
#include "services/comfort_settings.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace sb {

// How a game's frame runs: four-choice word quizzes, picture and number choice games, touch games.
enum class RoundVariant { Quiz, Choice, Touch };

// Seconds left as the time label shows them: whole, halves to the even neighbour, "0" for negative zero.
std::string roundedTimeText(float seconds);
// The score label: "점수 : " and the score's digits.
std::string scoreText(std::int32_t score);
// How long a round lasts, as the how-to card says it: "1분", "1분 30초", "45초".
std::string durationText(float seconds);

// When a game's round begins.
enum class RoundStart {
    OnCreation,      // in the creation step, and through ResetGame at every later opening
    OnEveryOpening,  // only through ResetGame, which the screen calls at every opening, the first too
    OnEveryShowing,  // each activation of the game's object starts one
};

// The round time of every timed game but one (the "Bandi" touch game runs 90 s).
inline constexpr float kRoundTime = 60.0f;

// The base of every timed game: counts the clock down once per frame, refreshes the labels and,
// when the clock drops below 0, ends the round and opens the result popup.
class RoundGame : public Behaviour {
public:
    float playtime = 0;
    std::int32_t score = 0;
    std::int32_t lv = 1;
    bool isGameOver = false;
    Ref<Text> timeTX, scoreTX;
    Ref<Object> gamePopUp;
    std::vector<Ref<Object>> answerBtn;  // quiz variant: objects that each carry a Button
    std::vector<Ref<Button>> btns;       // choice variant
    Ref<Object> loadFailPopUp;           // the notice shown when no question can be given
    // What shows the clock (the time label and its captions), hidden in a round without one; and
    // the "마치기" button that ends such a round, shown only there.
    std::vector<Ref<Object>> clockShown;
    Ref<Object> finishBtn;

    // Enables (true) or disables (false) every button in btns; never enables them while the
    // game cannot give a question.
    virtual void btnsOnOff(bool onoff);
    void update() override;

    // How a game says its table or pictures cannot give a question (missing, empty, no rows at
    // the level, too few answers): call it from the set-up with the reason for the log, then
    // return. The round stops with the screen as it was, every answer switched off and the
    // notice "문제를 불러오지 못했습니다" over it, whose button leads back to the game room. A
    // set-up that throws instead (a missing table, a missing column) ends the same way. The
    // next beginRound() clears it.
    void cannotGiveQuestion(const std::string& why);
    bool questionFailed() const { return questionFailed_; }
    void failed(const std::exception& error) override { cannotGiveQuestion(error.what()); }

    // One answer counts once, in every game: a game judges a press only while answersOpen(),
    // calls closeAnswers() when it takes a right answer, and openAnswers() once the next question
    // shows. A double tap, or any press during the feedback, then neither scores again nor
    // brings a second question; wrong presses leave the gate open. A new round opens it.
    // Touch games keep the same promise per target: a tapped target cannot score twice.
    bool answersOpen() const { return answersOpen_ && !isGameOver && !questionFailed_; }
    void closeAnswers() { answersOpen_ = false; }
    void openAnswers();

    // A judged press of this round, counted for its record; presses after the end do not count.
    void tallyAnswer(bool right);
    // The person leaves the screen ("그만하기"): a round that ran and has not ended is recorded
    // as left. Every round is recorded once, when it ends or is left.
    void leaveRound();

    // The answer button (of btns or answerBtn) whose label reads LABEL, for a mark on it; or null.
    Object* buttonShowing(const std::string& label) const;

    // The how-to card's lines about the round begun: how long it lasts, what a right answer
    // gives, what a wrong one costs. A game whose round differs overrides them.
    virtual std::string roundRules() const;
    // The card's first lines: how long this round lasts, or how a round without a clock ends.
    std::string lengthRule() const;
    // The start popup's line on the pace of the round begun and how long it lasts.
    std::string paceLine() const;

    // The pace of the round begun, as the settings stood when it began.
    Pace pace() const { return pace_; }
    // Whether the round begun has a clock; one without ends with "마치기".
    bool timed() const { return length_.has_value(); }
    // "마치기": ends a round without a clock as a clock running out ends the others.
    void FinishClick();

protected:
    virtual RoundVariant variant() const = 0;
    // The best-score key without the level digits ("Antonym", or a screen setting).
    virtual std::string bestScoreName() const = 0;
    // "" or "시간 : ", written before the rounded seconds.
    virtual std::string timePrefix() const { return ""; }
    // What the how-to card tells of the round: its length and the points of a right answer.
    virtual float roundSeconds() const { return kRoundTime; }
    virtual std::int32_t pointsPerRightAnswer() const { return 30; }

    // Choice: the game's own question clock, after the labels and before the end test.
    virtual void runQuestionClock() {}
    // Touch: labels of the game's own, written every frame after the time and score labels.
    virtual void writeGameLabels() {}
    // Touch: per-frame work that does not depend on the clock (taps), every frame, also after the end.
    virtual void runUntimedWork() {}
    // Touch: the game's own timers, advanced by this frame's scaled time while the round runs.
    virtual void advanceTimers(float deltaTime) {}
    // Touch: the game's clean-up, after the popup has opened in the frame that ends the round.
    virtual void cleanUpRound() {}

    // Turns BUTTON green, with a ring badge, as the right answer's until unlightAnswer(), or the
    // answers open again.
    void lightRightAnswer(Object* button);
    void unlightAnswer();

    // Starts a round: score 0, not over, the clock at the round's length at the pace chosen in
    // the settings (NORMAL_SECONDS, or roundSeconds(), at the normal pace), or no clock at all.
    void beginRound() { beginRound(roundSeconds()); }
    void beginRound(float normalSeconds);
    // What a right answer earns: POINTS, or one in a round without a clock, whose score is the
    // number of right answers.
    void scoreRightAnswer(std::int32_t points);
    // Ends the round: clock 0, over, popup shown with the score and the best-score key (with the
    // pace's suffix), its tween played; the round goes to the world's records as finished.
    void endRound();

private:
    // Ends the round and runs what the variant does after it.
    void finishRound();
    void disableAnswerObjects();
    void switchOffAnswers();
    void quizFrame();
    void choiceFrame();
    void touchFrame();
    void tickClock();
    void writeLabels();
    void recordRound(bool finished);
    bool questionFailed_ = false;
    // Set by beginRound, cleared once the round is recorded or cannot be played.
    bool unrecorded_ = false;
    double secondsPlayed_ = 0;
    std::int32_t rightAnswers_ = 0, wrongAnswers_ = 0;
    bool answersOpen_ = true;
    Ref<Image> lit_;
    Color litWas_;
    Ref<Object> badge_;  // the ring that marks the lit answer
    Pace pace_ = Pace::Normal;
    std::optional<float> length_ = kRoundTime;  // the clock the round began with; none without one
};

}  // namespace sb
