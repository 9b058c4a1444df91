#include "games/pictures/four_choice_round.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace sb {

void FourChoiceRound::awake() {
    if (roundStart() == RoundStart::OnCreation) startRound();
    if (Object* o = world().find("SoundManager")) soundMgr = o->getComponent<SoundManager>();
}

void FourChoiceRound::onEnable() {
    if (roundStart() == RoundStart::OnEveryShowing) startRound();
}

void FourChoiceRound::ResetGame() { startRound(); }

void FourChoiceRound::startRound() {
    beginRound();
    NextQuestion();
    btnsOnOff(true);
}

void FourChoiceRound::NextQuestion() {
    answers.clear();
    clearQuestion();
    MakeQuestion();
}

void FourChoiceRound::MakeQuestion() { startRoutine(ChooseQuestion(lv)); }

Routine FourChoiceRound::ChooseQuestion(std::int32_t level) {
    CsvTable table = CSVReader::Read(world().resources(), readURL);
    answers.clear();
    std::optional<std::size_t> index = drawRow(table, level);
    if (!index) co_return;
    const CsvRow& row = table.at(*index);
    unlightAnswer();
    rightAnswer = rightAnswerOf(row);
    fillAnswers(row);
    if (!answersUsable()) {
        cannotGiveQuestion(readURL + " row " + std::to_string(*index) + " has no four different answers");
        co_return;
    }
    showQuestion(row);
    for (Routine finish = finishQuestion(); stepInner(finish, &world());) co_await sameWaitAs(finish);
}

Routine FourChoiceRound::finishQuestion() {
    for (Routine shuffle = ShuttleAnswers(); stepInner(shuffle, &world());) co_await sameWaitAs(shuffle);
    if (!shuffleSteps().showTogether)
        for (std::size_t i = 0; i < btns.size(); ++i) {
            co_await endOfFrame();
            showAnswer(i);
        }
    openAnswers();
}

Routine FourChoiceRound::ShuttleAnswers() {
    const ShuffleSteps steps = shuffleSteps();
    if (steps.waitBefore) co_await endOfFrame();
    const auto count = static_cast<std::int32_t>(answerCount());
    for (std::int32_t i = 0; i < count; ++i) swapAnswers(i, world().random().range(i, count));
    shuffled();
    if (steps.waitAfter) co_await endOfFrame();
    if (steps.showTogether) showAnswers();
}

std::optional<std::size_t> FourChoiceRound::drawLevelRow(const CsvTable& table, std::int32_t level) {
    const auto count = std::count_if(table.begin(), table.end(),
                                     [level](const CsvRow& row) { return row.at("Lv").intValue() == level; });
    if (count == 0) {
        cannotGiveQuestion(readURL + " has no rows of level " + std::to_string(level));
        return std::nullopt;
    }
    if (level == 1) return world().random().range(0, static_cast<std::int32_t>(count));
    return world().random().range(static_cast<std::int32_t>(count), static_cast<std::int32_t>(table.size()));
}

void FourChoiceRound::fillAnswers(const CsvRow& row) {
    for (const char* column : {"q0", "q1", "q2", "q3"}) answers.push_back(row.at(column).text());
}

bool FourChoiceRound::answersUsable(bool rightAmong) const {
    // An empty answer would match an empty right answer, and a repeated one could not be wrong.
    std::set<std::string> seen;
    for (const std::string& a : answers)
        if (a.empty() || !seen.insert(a).second) return false;
    return answers.size() >= 2 && (!rightAmong || seen.count(rightAnswer) == 1);
}

void FourChoiceRound::swapAnswers(std::size_t i, std::size_t j) { std::swap(answers[i], answers[j]); }

void FourChoiceRound::showAnswer(std::size_t i) {
    // A question started meanwhile may have emptied the answers; the button then keeps its label.
    if (i < btnsText.size() && i < answers.size())
        if (Text* t = btnsText[i].get()) t->set(answers[i]);
}

void FourChoiceRound::showAnswers() {
    for (std::size_t i = 0; i < btns.size(); ++i) showAnswer(i);
}

void FourChoiceRound::CheckAnswer(const std::string& answer) {
    // A button that shows nothing yet is no answer, even before the first right answer is set.
    judge(!answer.empty() && answer == rightAnswer, buttonShowing(answer));
}

void FourChoiceRound::judge(bool right, Object* pressed) {
    if (!answersOpen()) return;
    tallyAnswer(right);
    if (right) {
        closeAnswers();
        rewardRight(pressed);
        return;
    }
    if (soundMgr) soundMgr->PlayXSound();
    mark(X, pressed);
}

void FourChoiceRound::rewardRight(Object* pressed) {
    playRight(pressed);
    invoke(&FourChoiceRound::NextQuestion, nextQuestionDelay());
}

void FourChoiceRound::playRight(Object* pressed) {
    scoreRightAnswer(scoreStep());
    lightRightAnswer(pressed);
    mark(O, pressed);
    if (soundMgr) soundMgr->PlayOSound();
}

void FourChoiceRound::mark(const Template& mark, Object* pressed) {
    if (mark) spawnMark(world(), mark, markParent ? *markParent : object(), pressed);
}

}  // namespace sb
