#include "games/numbers/number_answer_round.hpp"

namespace sb {

void NumberAnswerRound::awake() {
    if (Object* o = world().find("SoundManager")) soundMgr = o->getComponent<SoundManager>();
    ResetGame();
}

void NumberAnswerRound::ResetGame() {
    beginRound();
    NextQuestion();
    btnsOnOff(true);
}

void NumberAnswerRound::CheckAnswer(std::int32_t num) {
    if (!answersOpen()) return;
    tallyAnswer(num == rightNumber());
    if (num == rightNumber()) {
        closeAnswers();
        startRoutine(AnswerAnim());
        return;
    }
    if (soundMgr) soundMgr->PlayXSound();
    mark(X, buttonShowing(std::to_string(num)));
}

Routine NumberAnswerRound::fadeIn(Ref<Object> holder, Ref<Text> label) {
    if (holder) holder->setActive(true);
    if (!label) co_return;
    label->color.a = 0;
    while (label && label->color.a < 1) {
        label->color.a += world().time().deltaTime;
        co_await nextFrame();
    }
}

void NumberAnswerRound::rewardRightAnswer(Object* shown) {
    if (soundMgr) soundMgr->PlayOSound();
    scoreRightAnswer(pointsPerRightAnswer());
    Object* button = buttonShowing(std::to_string(rightNumber()));
    lightRightAnswer(button);
    mark(O, shown ? shown : button);
}

void NumberAnswerRound::mark(const Template& mark, Object* over) {
    if (mark) spawnMark(world(), mark, markParent ? *markParent : object(), over);
}

}  // namespace sb
