#pragma once
#include "platform/animation.hpp"
#include "platform/routine.hpp"
#include "platform/widgets.hpp"
#include "platform/world.hpp"
#include "services/answer_marks.hpp"
#include "services/round_frame.hpp"
#include "services/sound_manager.hpp"

#include <string>
#include <vector>

namespace sb {

// When a right answer is rewarded: the pressed answer lights up, the points come, the next
// question follows.
struct RewardTiming {
    bool afterFrame = true;     // first waits for the end of the frame, so the press's BtNClick has run
    float beforePoints = 0.5f;  // seconds from lighting up to the points
    float afterPoints = 1.0f;   // seconds from the points to the next question
};

// The answer handling every four-choice word quiz shares: four answer buttons judged by their
// text against `answerText`, the shuffle, the marks and sounds, and the reward of a right
// answer followed by the next question. A quiz says how it reads its words and draws a question.
class WordQuizRound : public RoundGame {
public:
    Ref<Text> answerText;
    std::vector<std::string> answers;
    bool bt0click = false, bt1click = false, bt2click = false, bt3click = false;
    Ref<Animator> ColorAnimator;
    Template O, X;
    Ref<Object> markParent;  // where marks are spawned
    Ref<SoundManager> soundManager;

    // The creation step: a fresh round, then the sound object.
    void awake() override;
    void update() override;

    void ResetGame();
    void Bt0Click();
    void Bt1Click();
    void Bt2Click();
    void Bt3Click();
    void CheckingResult(bool result);
    void ShuffleAnswers();
    void SetAnswers();
    Routine AnswerDelay();
    // Clears the answers, switches the buttons on and draws the next question.
    void InitWords2();

protected:
    RoundVariant variant() const override { return RoundVariant::Quiz; }
    std::int32_t pointsPerRightAnswer() const override { return lv == 1 ? 30 : 50; }
    virtual RewardTiming reward() const { return {}; }
    // Whether each shuffle step returns the answer colours to "BtColorIdle".
    virtual bool idlesColoursOnShuffle() const { return true; }

    // Empties the lists and reads the words of level `lv`, drawing the first question.
    virtual void InitWords() = 0;
    // Draws the next question and writes its four answers.
    virtual void drawQuestion() = 0;
    // Lights up what a right answer shows before its points (by default the pressed button).
    virtual void lightUp();
    // Runs once the next question is on screen, to return the displays to rest.
    virtual void settle() {}
    // What is read aloud once a question and its answers show (when the settings ask for it);
    // nothing by default.
    virtual std::string questionAloud() const { return {}; }

    void switchOnAnswers();
    // Spawns MARK over the pressed answer button.
    void spawnMark(const Template& mark);
    // Draws a random index in [0, COUNT).
    std::int32_t draw(std::size_t count);

private:
    // Reads the question shown aloud from the frame after it shows, once time runs: one drawn as
    // the start popup opens is read when the popup closes.
    void readQuestion();
    bool readPending_ = false;
    void pressed(int index);
    Object* pressedButton() const;
};

}  // namespace sb
