#include "activities/exercise_guide.hpp"

#include "platform/world.hpp"

#include <cmath>

namespace sb {

std::string secondsText(float seconds) {
    // A millisecond of slack, so frame times that add up to a whole second show that second.
    const int whole = static_cast<int>(std::ceil(std::max(0.0f, seconds - 0.001f)));
    const int minutes = whole / 60, rest = whole % 60;
    if (minutes == 0) return std::to_string(rest) + "초";
    return std::to_string(minutes) + "분" + (rest ? " " + std::to_string(rest) + "초" : "");
}

void ExerciseGuide::awake() {
    if (Object* found = world().find("SoundManager")) sounds_ = found->getComponent<SoundManager>();
}

void ExerciseGuide::onEnable() {
    show(0);
    if (Object* pop = safetyPop.get()) pop->setActive(true);
}

void ExerciseGuide::update() {
    if (state_ != State::Running) return;
    remaining_ -= world().time().deltaTime;
    if (remaining_ <= 0) {
        remaining_ = 0;
        state_ = State::Done;
        if (SoundManager* s = sounds_.get()) s->PlayOSound();
    }
    refresh();
}

void ExerciseGuide::SafetyOK() {
    if (Object* pop = safetyPop.get()) pop->setActive(false);
}

void ExerciseGuide::SafetyOpen() {
    if (state_ == State::Running) state_ = State::Paused;
    refresh();
    if (Object* pop = safetyPop.get()) pop->setActive(true);
}

void ExerciseGuide::TimerClick() {
    switch (state_) {
    case State::Ready:
    case State::Paused: state_ = State::Running; break;
    case State::Running: state_ = State::Paused; break;
    case State::Done:
        remaining_ = static_cast<float>(seatedRoutine()[step_].seconds);
        state_ = State::Running;
        break;
    }
    refresh();
}

void ExerciseGuide::NextStep() {
    if (step_ + 1 < static_cast<int>(seatedRoutine().size())) show(step_ + 1);
}

void ExerciseGuide::PrevStep() {
    if (step_ > 0) show(step_ - 1);
}

void ExerciseGuide::show(int step) {
    const auto& steps = seatedRoutine();
    step_ = step;
    state_ = State::Ready;
    remaining_ = static_cast<float>(steps[step].seconds);
    if (Text* t = stepTX.get()) t->set("동작 " + std::to_string(step + 1) + " / " + std::to_string(steps.size()));
    if (Text* t = titleTX.get()) t->set(steps[step].title);
    if (Text* t = howToTX.get()) t->set(steps[step].howTo);
    if (Image* i = pictureIMG.get()) i->setPicture(world().pictures().load(steps[step].picture));
    if (Button* b = prevBtn.get()) b->interactable = step > 0;
    if (Button* b = nextBtn.get()) b->interactable = step + 1 < static_cast<int>(steps.size());
    refresh();
}

void ExerciseGuide::refresh() {
    const bool last = step_ + 1 == static_cast<int>(seatedRoutine().size());
    const std::string left = "남은 시간 " + secondsText(remaining_);
    if (Text* t = timeTX.get())
        switch (state_) {
        case State::Ready:
        case State::Running: t->set(left); break;
        case State::Paused: t->set(left + " (멈춤)"); break;
        case State::Done: t->set(last ? "모두 마쳤어요. 수고하셨어요!" : "잘하셨어요! 다음 동작으로 가세요."); break;
        }
    if (Text* t = timerBtnTX.get()) {
        static const char* const labels[] = {"시작", "잠깐 멈춤", "계속하기", "한 번 더"};
        t->set(labels[static_cast<int>(state_)]);
    }
}

}  // namespace sb
