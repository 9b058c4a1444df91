#include "games/numbers/game_num_big.hpp"

#include "games/numbers/big_num_checker.hpp"
#include "platform/animation.hpp"

#include <algorithm>
#include <functional>

namespace sb {

int GameNumBig::stageAt(std::int32_t score) { return score < 150 ? 1 : score < 450 ? 2 : 3; }

void GameNumBig::awake() {
    if (Object* o = world().find("SoundManager")) soundMgr = o->getComponent<SoundManager>();
}

void GameNumBig::ResetGame() {
    beginRound();
    MakeQuestion();
    btnsOnOff(true);
}

std::int32_t GameNumBig::draw(std::int32_t& into, std::int32_t lo, std::int32_t hi) {
    return into = world().random().range(lo, hi);
}

std::pair<GameNumBig::Side, GameNumBig::Side> GameNumBig::drawSides(std::int32_t level, int stage) {
    auto n = [](std::int32_t v) { return Side{std::to_string(v), v}; };
    auto plus = [](const Side& l, const Side& r) { return Side{l.text + " + " + r.text, l.value + r.value}; };
    auto minus = [](const Side& l, const Side& r) { return Side{l.text + " - " + r.text, l.value - r.value}; };
    auto times = [](const Side& l, const Side& r) { return Side{l.text + " x " + r.text, l.value * r.value}; };
    auto bracket = [](const Side& s) { return Side{"(" + s.text + ")", s.value}; };
    auto digits = [&](int count) {
        std::int32_t* into[] = {&ranNum1, &ranNum2, &ranNum3, &ranNum4, &ranNum5, &ranNum6};
        std::vector<Side> drawn;
        for (int i = 0; i < count; ++i) drawn.push_back(n(draw(*into[i], 1, 10)));
        return drawn;
    };
    auto form = [&] { return world().random().range(0, 2); };

    if (level == 1 && stage == 1) {
        const std::int32_t a = draw(ranNum1, 1, 200);
        std::int32_t b = draw(ranNum2, 1, 200);
        if (b == a) b = draw(ranNum2, 1, 200);
        return {n(a), n(b)};
    }
    if (level == 1 && stage == 2) {
        const Side a = n(draw(ranNum1, 1, 30)), b = n(draw(ranNum2, 1, 30)), c = n(draw(ranNum3, 1, 10));
        if (form() == 0) return {a, plus(b, c)};
        return {a, times(b, c)};
    }
    if (level == 1 || stage == 1) {
        const std::vector<Side> d = digits(4);
        if (form() == 0) return {plus(d[0], d[1]), times(d[2], d[3])};
        return {times(d[0], d[1]), plus(d[2], d[3])};
    }
    const std::vector<Side> d = digits(6);
    const bool first = form() == 0;
    if (stage == 2) {
        if (first) return {plus(plus(d[0], d[1]), d[2]), minus(plus(d[3], d[4]), d[5])};
        return {minus(plus(d[0], d[1]), d[2]), plus(plus(d[3], d[4]), d[5])};
    }
    if (first) return {minus(plus(d[0], d[1]), d[2]), plus(bracket(times(d[3], d[4])), d[5])};
    return {plus(bracket(times(d[0], d[1])), d[2]), minus(plus(d[3], d[4]), d[5])};
}

void GameNumBig::MakeQuestion() {
    answers.clear();
    const auto [first, second] = drawSides(lv, stageAt(score));
    for (std::size_t i = 0; i < Ques.size() && i < 2; ++i)
        if (Ques[i]) Ques[i]->set(i == 0 ? first.text : second.text);
    resultNum1 = first.value;
    resultNum2 = second.value;
    for (std::size_t i = 0; i < btns.size() && i < 2; ++i)
        if (auto* checker = btns[i] ? btns[i]->object().getComponent<BigNumChecker>() : nullptr)
            checker->btnNum = i == 0 ? resultNum1 : resultNum2;
    answers = {resultNum1, resultNum2};
    std::sort(answers.begin(), answers.end(), std::greater<>());
    rightAnswer = answers[0];
    openAnswers();
}

void GameNumBig::CheckAnswer(std::int32_t answer, Object* pressed) {
    HintOff();
    // Two equal sides are answered by "같다" alone, so a question has exactly one right press.
    judge(answer == rightAnswer && resultNum1 != resultNum2, pressed);
}

void GameNumBig::CheckSame() { judge(resultNum1 == resultNum2, buttonShowing("같다")); }

void GameNumBig::judge(bool right, Object* pressed) {
    if (!answersOpen()) return;
    tallyAnswer(right);
    Object& parent = markParent ? *markParent : object();
    if (right) {
        closeAnswers();
        scoreRightAnswer(30);
        lightRightAnswer(pressed);
        if (O) spawnMark(world(), O, parent, pressed);
        if (soundMgr) soundMgr->PlayOSound();
        invoke(&GameNumBig::MakeQuestion, 1.0f);
        return;
    }
    if (soundMgr) soundMgr->PlayXSound();
    if (X) spawnMark(world(), X, parent, pressed);
}

void GameNumBig::Hint() { setTwinkle(true); }

void GameNumBig::HintOff() { setTwinkle(false); }

void GameNumBig::setTwinkle(bool on) {
    for (auto& b : btns)
        if (auto* animator = b ? b->object().getComponent<Animator>() : nullptr) animator->SetBool("twinklebutton", on);
}

}  // namespace sb
