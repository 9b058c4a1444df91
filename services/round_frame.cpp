#include "services/round_frame.hpp"

#include "platform/animation.hpp"
#include "platform/world.hpp"
#include "services/answer_marks.hpp"
#include "services/game_popup_mgr.hpp"
#include "services/read_aloud.hpp"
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

std::string durationText(float seconds) {
    const long whole = std::lround(seconds);
    const long minutes = whole / 60, rest = whole % 60;
    if (minutes == 0) return std::to_string(rest) + "초";
    return std::to_string(minutes) + "분" + (rest ? " " + std::to_string(rest) + "초" : "");
}

std::string RoundGame::lengthRule() const {
    return length_ ? "한 판은 " + durationText(*length_) + " 동안 해요.\n"
                   : "시간 제한 없이 해요.\n다 하시면 '마치기'를 누르세요.\n";
}

std::string RoundGame::roundRules() const {
    if (!length_) return lengthRule() + "정답 하나에 1점씩 얻어요.";
    return lengthRule() + "정답을 맞히면 " + std::to_string(pointsPerRightAnswer()) +
           "점을 얻어요.\n틀려도 점수는 줄지 않아요.";
}

std::string RoundGame::paceLine() const {
    const std::string name = std::string("게임 시간: ") + paceName(pace_);
    return length_ ? name + " (한 판 " + durationText(*length_) + ")" : name;
}

void RoundGame::FinishClick() {
    if (length_ || isGameOver || questionFailed_) return;
    finishRound();
}

void RoundGame::scoreRightAnswer(std::int32_t points) { score += length_ ? points : 1; }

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
    badge_ = addRightBadge(world(), *button);
}

void RoundGame::unlightAnswer() {
    if (Image* image = lit_.get()) image->color = litWas_;
    lit_ = {};
    if (Object* badge = badge_.get()) {
        badge->setActive(false);
        badge->destroy();
    }
    badge_ = {};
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
    if (playtime < 0) finishRound();
}

void RoundGame::choiceFrame() {
    if (isGameOver) return;
    tickClock();
    writeLabels();
    runQuestionClock();
    if (playtime < 0) finishRound();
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
    if (playtime < 0) finishRound();
}

void RoundGame::finishRound() {
    endRound();
    if (variant() == RoundVariant::Choice) btnsOnOff(false);
    if (variant() == RoundVariant::Touch) cleanUpRound();
}

// A round without a clock keeps its time where it began, so it never runs out.
void RoundGame::tickClock() {
    if (length_) playtime -= world().time().deltaTime;
}

void RoundGame::writeLabels() {
    if (Text* t = timeTX.get(); t && length_) t->set(timePrefix() + roundedTimeText(playtime));
    if (Text* t = scoreTX.get()) t->set(scoreText(score));
}

void RoundGame::beginRound(float normalSeconds) {
    questionFailed_ = false;
    if (Object* notice = loadFailPopUp.get()) notice->setActive(false);
    pace_ = currentPace(world().preferences());
    length_ = pacedSeconds(pace_, normalSeconds);
    for (const Ref<Object>& part : clockShown)
        if (part) part->setActive(length_.has_value());
    if (Object* finish = finishBtn.get()) finish->setActive(!length_);
    score = 0;
    playtime = length_.value_or(normalSeconds);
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

namespace {

// The pace as the records keep it: a plain word, so the file reads the same whatever the page calls it.
const char* paceRecorded(Pace pace) {
    switch (pace) {
    case Pace::Normal: return "normal";
    case Pace::Relaxed: return "relaxed";
    case Pace::Untimed: return "untimed";
    }
    return "normal";
}

}  // namespace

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
    r.pace = paceRecorded(pace_);
    r.finished = finished;
    recorder->record(r);
}

void RoundGame::endRound() {
    playtime = 0;
    isGameOver = true;
    if (ReadAloud* reader = ReadAloud::of(world())) reader->Stop();
    recordRound(true);
    Object* popup = gamePopUp.get();
    if (!popup) {
        world().log().line("round ended without a result popup: " + object().name());
        return;
    }
    popup->setActive(true);
    if (auto* mgr = popup->getComponent<GamePopUpMgr>()) {
        mgr->score = score;
        mgr->gameName = bestScoreName() + std::to_string(lv) + paceSuffix(pace_);
        mgr->SetScoreResult();
    }
    if (auto* tween = popup->getComponent<TweenPlayer>()) tween->play();
}

}  // namespace sb
