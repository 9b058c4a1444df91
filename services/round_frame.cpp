#include "services/round_frame.hpp"

#include "platform/animation.hpp"
#include "platform/world.hpp"
#include "services/game_popup_mgr.hpp"
#include "services/round_record.hpp"
#include "services/ui_builders.hpp"

#include <cmath>
#include <cstdio>

namespace sb {

std::string roundedTimeText(float seconds) {
    // Rounded by hand, so halves go to the even neighbour whatever the floating-point rounding mode.
    double value = seconds;
    double floor = std::floor(value);
    double rest = value - floor;
    double rounded = rest < 0.5 ? floor : rest > 0.5 ? floor + 1 : (std::fmod(floor, 2.0) == 0 ? floor : floor + 1);
    if (rounded == 0) rounded = 0;  // drops the sign of negative zero
    char text[48];  // the largest float has 39 digits
    std::snprintf(text, sizeof text, "%.0f", rounded);
    return text;
}

std::string scoreText(std::int32_t score) { return "점수 : " + std::to_string(score); }

Object* RoundGame::buttonShowing(const std::string& label) const {
    auto shows = [&](Object* o) {
        const Text* t = o ? o->getComponentInChildren<Text>() : nullptr;
        return t && t->text() == label;
    };
    for (const auto& b : btns)
        if (b && shows(&b->object())) return &b->object();
    for (const auto& o : answerBtn)
        if (shows(o.get())) return o.get();
    return nullptr;
}

std::string RoundGame::roundRules() const {
    return "한 판은 " + roundedTimeText(roundSeconds()) + "초 동안 해요.\n정답을 맞히면 " +
           std::to_string(pointsPerRightAnswer()) + "점을 얻어요.\n틀려도 점수는 줄지 않아요.";
}

void RoundGame::openAnswers() {
    unlightAnswer();
    answersOpen_ = true;
}

void RoundGame::lightRightAnswer(Object* button) {
    Image* image = button ? button->getComponent<Image>() : nullptr;
    if (!image) return;
    unlightAnswer();
    lit_ = image;
    litWas_ = image->color;
    image->color = ui::colors::right;
}

void RoundGame::unlightAnswer() {
    if (Image* image = lit_.get()) image->color = litWas_;
    lit_ = {};
}

void RoundGame::btnsOnOff(bool onoff) {
    if (onoff && questionFailed_) return;
    for (auto& b : btns)
        if (b) b->setEnabled(onoff);
}

void RoundGame::disableAnswerObjects() {
    for (auto& o : answerBtn)
        if (Button* b = o ? o->getComponent<Button>() : nullptr) b->setEnabled(false);
}

void RoundGame::switchOffAnswers() {
    btnsOnOff(false);
    disableAnswerObjects();
}

void RoundGame::cannotGiveQuestion(const std::string& why) {
    if (!questionFailed_) world().log().line(object().name() + " cannot give a question: " + why);
    questionFailed_ = true;
    unrecorded_ = false;
    isGameOver = true;
    // What the set-up left waiting (a shuffle, a next question) must not switch answers back on.
    stopAllRoutines();
    switchOffAnswers();
    if (Object* notice = loadFailPopUp.get()) notice->setActive(true);
}

void RoundGame::update() {
    if (questionFailed_) {
        // Every frame, so nothing a game does later can make an empty answer pressable.
        switchOffAnswers();
        return;
    }
    if (!isGameOver) secondsPlayed_ += world().time().deltaTime;
    switch (variant()) {
    case RoundVariant::Quiz: quizFrame(); break;
    case RoundVariant::Choice: choiceFrame(); break;
    case RoundVariant::Touch: touchFrame(); break;
    }
}

void RoundGame::quizFrame() {
    if (isGameOver) {
        // Every frame, so a late routine that switches an answer back on is overruled at once.
        disableAnswerObjects();
        return;
    }
    tickClock();
    writeLabels();
    if (playtime < 0) endRound();
}

void RoundGame::choiceFrame() {
    if (isGameOver) return;
    tickClock();
    writeLabels();
    runQuestionClock();
    if (playtime < 0) {
        endRound();
        btnsOnOff(false);
    }
}

void RoundGame::touchFrame() {
    // The labels show the clock as it stood before this frame, so the final frame still shows the old value.
    writeLabels();
    writeGameLabels();
    runUntimedWork();
    if (isGameOver) return;
    tickClock();
    advanceTimers(world().time().deltaTime);
    if (score <= 0) score = 0;
    if (playtime < 0) {
        endRound();
        cleanUpRound();
    }
}

void RoundGame::tickClock() { playtime -= world().time().deltaTime; }

void RoundGame::writeLabels() {
    if (Text* t = timeTX.get()) t->set(timePrefix() + roundedTimeText(playtime));
    if (Text* t = scoreTX.get()) t->set(scoreText(score));
}

void RoundGame::beginRound(float roundTime) {
    questionFailed_ = false;
    if (Object* notice = loadFailPopUp.get()) notice->setActive(false);
    score = 0;
    playtime = roundTime;
    isGameOver = false;
    answersOpen_ = true;
    unrecorded_ = true;
    secondsPlayed_ = 0;
    rightAnswers_ = wrongAnswers_ = 0;
}

void RoundGame::tallyAnswer(bool right) {
    if (isGameOver || questionFailed_) return;
    ++(right ? rightAnswers_ : wrongAnswers_);
}

void RoundGame::leaveRound() {
    // A round whose clock never ran (left from its instruction) was not played.
    if (!isGameOver && secondsPlayed_ > 0) recordRound(false);
    unrecorded_ = false;
}

void RoundGame::recordRound(bool finished) {
    if (!unrecorded_) return;
    unrecorded_ = false;
    auto* recorder = world().instance<RoundRecorder>();
    if (!recorder) return;
    RoundRecord r;
    r.game = object().name();
    r.level = lv;
    r.score = score;
    r.rightAnswers = rightAnswers_;
    r.wrongAnswers = wrongAnswers_;
    r.secondsPlayed = secondsPlayed_;
    r.endedAt = world().clock().now();
    r.finished = finished;
    recorder->record(r);
}

void RoundGame::endRound() {
    playtime = 0;
    isGameOver = true;
    recordRound(true);
    Object* popup = gamePopUp.get();
    if (!popup) {
        world().log().line("round ended without a result popup: " + object().name());
        return;
    }
    popup->setActive(true);
    if (auto* mgr = popup->getComponent<GamePopUpMgr>()) {
        mgr->score = score;
        mgr->gameName = bestScoreName() + std::to_string(lv);
        mgr->SetScoreResult();
    }
    if (auto* tween = popup->getComponent<TweenPlayer>()) tween->play();
}

}  // namespace sb
