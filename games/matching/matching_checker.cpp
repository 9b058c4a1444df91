#include "games/matching/matching_checker.hpp"

#include "services/answer_marks.hpp"

#include <charconv>

namespace sb {

void MatchingChecker::awake() {
    if (Object* o = world().find("SoundManager")) soundManager = o->getComponent<SoundManager>();
}

void MatchingChecker::failed(const std::exception& error) { cannotGiveQuestion(error.what()); }

bool MatchingChecker::answersOpen() const {
    const MatchingFrame* f = frame();
    return !f || f->answersOpen();
}

void MatchingChecker::closeAnswers() {
    if (MatchingFrame* f = frame()) f->closeAnswers();
}

void MatchingChecker::openAnswers() {
    if (MatchingFrame* f = frame()) f->openAnswers();
}

void MatchingChecker::cannotGiveQuestion(const std::string& why) {
    if (MatchingFrame* f = frame())
        f->cannotGiveQuestion(why);
    else
        world().log().line(object().name() + " cannot give a question: " + why);
}

void MatchingChecker::markRight(Object* button, Object* ringed) {
    if (MatchingFrame* f = frame()) f->tallyAnswer(true);
    if (soundManager) soundManager->PlayOSound();
    if (MatchingFrame* f = frame()) f->lightRightAnswer(button);
    if (oObj) spawnMark(world(), oObj, markParent ? *markParent : object(), ringed ? ringed : button);
}

void MatchingChecker::markWrong(Object* button) {
    if (MatchingFrame* f = frame()) f->tallyAnswer(false);
    if (soundManager) soundManager->PlayXSound();
    if (xObj) spawnMark(world(), xObj, markParent ? *markParent : object(), button);
}

void MatchingChecker::scoreUp() {
    if (MatchingFrame* f = frame()) f->ScoreUp();
}

std::int32_t pictureNumber(const Picture& picture) {
    const std::string name = picture.name();
    std::int32_t n = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    return error == std::errc{} && end == name.data() + name.size() && !name.empty() ? n : -1;
}

}  // namespace sb
