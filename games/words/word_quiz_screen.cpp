#include "games/words/word_quiz_screen.hpp"

#include "games/words/word_answer_checkers.hpp"
#include "games/words/word_screen_parts.hpp"

namespace sb {
namespace {

template <class Quiz, class Checker>
GameScreen buildQuizScreen(World& world, Object& canvas, const std::string& behaviour, const std::string& title,
                           const std::string& ask, void (Checker::*check)(), Ref<Quiz> Checker::*manager) {
    // The game wakes on its first showing, wired and at the level its entry sets.
    World::BuildScope scope(world);
    GameScreenView v = GameScreenView::build(world, canvas, behaviour, title);
    Object& board = *v.board;
    Object& card = ui::panel(world, board, "questionCard", {0, 430, 980, 480}, ui::colors::card, 48);
    ui::label(world, card, "ask", ask, {0, 150, 900, 100}, ui::sizes::body, ui::colors::softInk);
    Object& ques = ui::label(world, card, "Ques", "", {0, -40, 900, 240}, 130, ui::colors::ink, Align::Center, true);

    auto& quiz = v.panel->addComponent<Quiz>();
    quiz.Ques = ques.getComponent<Text>();
    quiz.answerText = words::hiddenAnswer(world, board).getComponent<Text>();
    wireRound(v, quiz);

    auto buttons = words::addAnswerButtons(world, v, quiz, check, manager);
    quiz.ColorAnimator = &words::addColorStates(*v.panel, buttons);

    return finishGameScreen(world, v, quiz);
}

constexpr float kPhraseSize = 96;

// A phrase of up to three lines over the covered word, and the sticker a right answer earns.
template <class Quiz, class Checker>
GameScreen buildCoveredWordScreen(World& world, Object& canvas, const std::string& behaviour,
                                  const std::string& title, const std::string& ask, Ref<Quiz> Checker::*manager) {
    // The game wakes on its first showing, wired and at the level its entry sets.
    World::BuildScope scope(world);
    GameScreenView v = GameScreenView::build(world, canvas, behaviour, title);
    Object& board = *v.board;
    Object& card = ui::panel(world, board, "questionCard", {0, 400, 1000, 560}, ui::colors::card, 48);
    // Left of the sticker's corner, with room for two lines at the larger text sizes.
    ui::label(world, card, "ask", ask, {-140, 195, 680, 150}, ui::sizes::body, ui::colors::softInk);
    Object& ques =
        ui::label(world, card, "Ques", "", {0, -40, 940, 380}, kPhraseSize, ui::colors::ink, Align::Center, true);

    auto& quiz = v.panel->addComponent<Quiz>();
    quiz.Ques = ques.getComponent<Text>();
    quiz.answerText = words::hiddenAnswer(world, board).getComponent<Text>();
    wireRound(v, quiz);
    words::addAnswerButtons(world, v, quiz, &Checker::CheckSynonym, manager, {false, -120, 260, 84});

    // The school sticker "참 잘했어요", shown from a right answer until the next phrase.
    Object& sticker = ui::panel(world, board, "sticker", {360, 610, 280, 280}, ui::colors::stamp, 140);
    ui::label(world, sticker, "text", "참 잘했어요", {0, 0, 240, 190}, 58, ui::colors::actionText, Align::Center, true);
    sticker.getComponent<Image>()->raycastTarget = false;
    Object& stickerText = *sticker.child("text");
    auto& animator = sticker.addComponent<Animator>();
    animator.states["Sticker"] = words::alphaPose({{&sticker, 1}, {&stickerText, 1}});
    animator.states["StickerIdle"] = words::alphaPose({{&sticker, 0}, {&stickerText, 0}});
    animator.Play("StickerIdle");
    quiz.StickerAnim = &animator;

    return finishGameScreen(world, v, quiz);
}

}  // namespace

GameScreen buildAntonymScreen(World& world, Object& canvas) {
    return buildQuizScreen<QuizAntonym, AntonymBtn>(world, canvas, "QuizAntonym", "반대말 찾기",
                                                    "이 말과 뜻이 반대인 말은?", &AntonymBtn::CheckAntonym,
                                                    &AntonymBtn::antonymMgr);
}

GameScreen buildSynonymScreen(World& world, Object& canvas) {
    return buildQuizScreen<QuizSynonym, SynonymBtn>(world, canvas, "QuizSynonym", "비슷한 말 찾기",
                                                    "이 말과 뜻이 비슷한 말은?", &SynonymBtn::CheckSynonym,
                                                    &SynonymBtn::synonymMgr);
}

GameScreen buildEuisungScreen(World& world, Object& canvas) {
    return buildCoveredWordScreen<QuizEuisung, EuisungBtn>(world, canvas, "QuizEuisung", "소리 흉내 말",
                                                           "( ? )에 알맞은 소리 흉내 말은?",
                                                           &EuisungBtn::EuisungMgr);
}

GameScreen buildEuitaeScreen(World& world, Object& canvas) {
    return buildCoveredWordScreen<QuizEuitae, EuitaeBtn>(world, canvas, "QuizEuitae", "모양 흉내 말",
                                                         "( ? )에 알맞은 모양 흉내 말은?", &EuitaeBtn::EuitaeMgr);
}

}  // namespace sb
