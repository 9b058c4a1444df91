#pragma once
#include "activities/seated_routine.hpp"
#include "platform/behaviour.hpp"
#include "platform/widgets.hpp"
#include "services/sound_manager.hpp"

namespace sb {

// Leads the seated routine one movement at a time: the movement's picture and how to do it,
// and its timer, which the person starts, pauses and resumes. The timer runs in game time, so
// anything that stops the game clock (the quit box) stops it too. A movement's end chimes, for
// a person who is watching their hands rather than the screen. Each opening starts at the
// first movement with the safety note shown.
class ExerciseGuide : public Behaviour {
public:
    enum class State { Ready, Running, Paused, Done };

    Ref<Text> stepTX;      // "동작 1 / 10"
    Ref<Text> titleTX;
    Ref<Text> howToTX;
    Ref<Image> pictureIMG;
    Ref<Text> timeTX;
    Ref<Text> timerBtnTX;  // the start / pause / resume button's label
    Ref<Button> prevBtn, nextBtn;
    Ref<Object> safetyPop;

    void awake() override;
    void onEnable() override;
    void update() override;

    void SafetyOK();    // closes the safety note
    void SafetyOpen();  // shows it again
    void TimerClick();  // start, pause, resume, or once more when done
    void NextStep();
    void PrevStep();

    int step() const { return step_; }
    State state() const { return state_; }
    float remaining() const { return remaining_; }

private:
    void show(int step);
    void refresh();

    Ref<SoundManager> sounds_;
    int step_ = 0;
    State state_ = State::Ready;
    float remaining_ = 0;
};

// "45초", "1분", "1분 30초": whole seconds, rounded up, as a clock counting down shows them.
std::string secondsText(float seconds);

}  // namespace sb
