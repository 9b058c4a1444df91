#include "games/words/word_quiz_round.hpp"

#include "services/read_aloud.hpp"

namespace sb {

void WordQuizRound::awake() {
    ResetGame();
    if (Object* o = world().find("SoundManager")) soundManager = o->getComponent<SoundManager>();
}

void WordQuizRound::update() {
    RoundGame::update();
    readQuestion();
}

void WordQuizRound::readQuestion() {
    if (!readPending_ || world().time().timeScale == 0) return;
    readPending_ = false;
    if (isGameOver) return;
    if (ReadAloud* reader = ReadAloud::of(world())) reader->Say(questionAloud());
}

void WordQuizRound::ResetGame() {
    if (lv == 1 || lv == 2) {
        beginRound();
        InitWords();
    }
    isGameOver = false;  // for any level, as the round frame expects
}

void WordQuizRound::switchOnAnswers() {
    for (auto& a : answerBtn)
        if (a)
            if (auto* b = a->getComponent<Button>()) b->setEnabled(true);
}

std::int32_t WordQuizRound::draw(std::size_t count) {
    return world().random().range(0, static_cast<std::int32_t>(count));
}

void WordQuizRound::ShuffleAnswers() {
    for (std::size_t i = 0; i < answers.size(); ++i) {
        auto j = world().random().range(static_cast<std::int32_t>(i), static_cast<std::int32_t>(answers.size()));
        std::swap(answers[i], answers[j]);
        if (ColorAnimator && idlesColoursOnShuffle()) ColorAnimator->Play("BtColorIdle");
    }
    SetAnswers();
}

void WordQuizRound::SetAnswers() {
    for (std::size_t i = 0; i < answers.size() && i < answerBtn.size(); ++i)
        if (Object* o = answerBtn[i].get())
            if (Text* t = o->getComponentInChildren<Text>()) t->set(answers[i]);
    openAnswers();
    readPending_ = true;
}

void WordQuizRound::pressed(int index) {
    if (!answersOpen()) return;
    bt0click = index == 0;
    bt1click = index == 1;
    bt2click = index == 2;
    bt3click = index == 3;
}

void WordQuizRound::Bt0Click() { pressed(0); }
void WordQuizRound::Bt1Click() { pressed(1); }
void WordQuizRound::Bt2Click() { pressed(2); }
void WordQuizRound::Bt3Click() { pressed(3); }

Object* WordQuizRound::pressedButton() const {
    const bool flags[] = {bt0click, bt1click, bt2click, bt3click};
    for (std::size_t i = 0; i < 4 && i < answerBtn.size(); ++i)
        if (flags[i]) return answerBtn[i].get();
    return nullptr;
}

void WordQuizRound::spawnMark(const Template& mark) {
    if (mark) sb::spawnMark(world(), mark, markParent ? *markParent : object(), pressedButton());
}

void WordQuizRound::CheckingResult(bool result) {
    if (!answersOpen()) return;
    tallyAnswer(result);
    if (result) {
        closeAnswers();
        startRoutine(AnswerDelay());
        return;
    }
    if (soundManager) soundManager->PlayXSound();
    spawnMark(X);
}

void WordQuizRound::lightUp() {
    if (!ColorAnimator) return;
    const bool flags[] = {bt0click, bt1click, bt2click, bt3click};
    for (int i = 0; i < 4; ++i)
        if (flags[i]) ColorAnimator->Play("Bt" + std::to_string(i) + "ColorAnim");
}

Routine WordQuizRound::AnswerDelay() {
    const RewardTiming timing = reward();
    if (timing.afterFrame) co_await endOfFrame();
    lightUp();
    if (timing.beforePoints > 0) co_await seconds(timing.beforePoints);
    scoreRightAnswer(pointsPerRightAnswer());
    spawnMark(O);
    if (soundManager) soundManager->PlayOSound();
    if (timing.afterPoints > 0) co_await seconds(timing.afterPoints);
    InitWords2();
}

void WordQuizRound::InitWords2() {
    answers.clear();
    switchOnAnswers();
    drawQuestion();
    settle();
}

}  // namespace sb
