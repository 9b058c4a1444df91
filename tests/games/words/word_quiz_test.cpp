#include "games/words/word_quiz.hpp"
#include "services/game_popup_mgr.hpp"
#include "games/words/word_quiz_screen.hpp"
#include "services/ui_builders.hpp"
#include "support/game_fixture.hpp"
#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Scripts the draws of the first question: question 0 of level 1 ("크다", answer "작다"),
// the first three entries of the wrong-answer pool, and a shuffle that keeps the order, so
// the right answer lands on answerBtn0. Later draws come from a seeded source.
std::unique_ptr<Random> firstQuestionScripted() {
    auto random = std::make_unique<ScriptedRandom>(7);
    random->then(0).then(0).then(1).then(2).then(0).then(1).then(2).then(3);
    return random;
}

class AntonymRound : public test::MainMenuSceneTest {
protected:
    AntonymRound() : MainMenuSceneTest(firstQuestionScripted()) {}
    QuizAntonym& quiz() { return *at("QuizAntonym").getComponent<QuizAntonym>(); }
    void open(const char* level = "easyBtn") {
        press("gameRoomBtn");
        press("game1Btn");
        press(std::string("QuizAntonymEntry/") + level);
    }
    void start() { press("gameStartPopUp/startPopUp/startBtn"); }
    std::string answer(int i) { return text("QuizAntonym/board/answerBtn" + std::to_string(i)); }
};

TEST_F(AntonymRound, OpensOnItsInstructionWithTimeStandingStill) {
    open();
    EXPECT_TRUE(active("QuizAntonym"));
    EXPECT_FALSE(active("game1"));
    EXPECT_EQ(text("gameStartPopUp/startPopUp/popUpText"), "다음 단어와 반대되는 뜻을 가진 단어를 고르세요");
    frames(120);
    EXPECT_EQ(text("QuizAntonym/statusBar/timeTX"), "60");
    EXPECT_EQ(quiz().playtime, 60.0f);
    EXPECT_EQ(audio().musicClip().path, "sounds/game_bgm");
}

TEST_F(AntonymRound, TheHowToCardGivesTheHardLevelsFiftyPoints) {
    open("hardBtn");
    press("gameStartPopUp/startPopUp/tutorialBtn");
    EXPECT_EQ(text("gameStartPopUp/Tutorial/rulesText"),
              "한 판은 1분 동안 해요.\n정답을 맞히면 50점을 얻어요.\n틀려도 점수는 줄지 않아요.");
}

TEST_F(AntonymRound, DrawsTheFirstQuestionAndFourAnswers) {
    log().clear();  // what the menu logged as it opened
    open();
    EXPECT_EQ(text("QuizAntonym/board/questionCard/Ques"), "크다");
    EXPECT_EQ(answer(0), "작다");
    EXPECT_EQ(answer(1), "낮다");
    EXPECT_EQ(answer(2), "짧다");
    EXPECT_EQ(answer(3), "좁다");
    EXPECT_THAT(log().lines(), ElementsAre("0", "작다"));
    EXPECT_EQ(quiz().easyQ.size(), 56u) << "the question shown leaves the list";
}

TEST_F(AntonymRound, AWrongPressCostsNothingAndTheQuestionStays) {
    open();
    start();
    frames(60);
    float before = quiz().playtime;
    press("QuizAntonym/board/answerBtn2");
    frames(1);
    EXPECT_EQ(quiz().score, 0);
    EXPECT_NEAR(quiz().playtime, before - test::kFrame, 1e-4);
    EXPECT_EQ(text("QuizAntonym/board/questionCard/Ques"), "크다");
    EXPECT_EQ(audio().oneShots("sounds/wrong").size(), 1u);
    EXPECT_NE(at("QuizAntonym").child("X"), nullptr) << "the wrong mark shows";
    seconds(1.0f);
    EXPECT_EQ(at("QuizAntonym").child("X"), nullptr) << "and removes itself";
}

TEST_F(AntonymRound, ARightPressScoresAfterHalfASecondAndBringsTheNextWordAfterOneAndAHalf) {
    open();
    start();
    press("QuizAntonym/board/answerBtn0");
    frames(1);
    EXPECT_EQ(quiz().ColorAnimator->currentState(), "Bt0ColorAnim");
    frames(29);
    EXPECT_EQ(quiz().score, 0);
    frames(1);
    EXPECT_EQ(quiz().score, 30);
    EXPECT_EQ(audio().oneShots("sounds/right").size(), 1u);
    frames(58);
    EXPECT_EQ(text("QuizAntonym/board/questionCard/Ques"), "크다");
    frames(2);
    EXPECT_NE(text("QuizAntonym/board/questionCard/Ques"), "크다");
    EXPECT_EQ(quiz().easyQ.size(), 55u);
    frames(1);
    EXPECT_EQ(text("QuizAntonym/statusBar/scoreTX"), "점수 : 30");
}

TEST_F(AntonymRound, PressingTheRightAnswerTwiceDuringTheDelayScoresOnceAndDrawsOneWord) {
    open();
    start();
    press("QuizAntonym/board/answerBtn0");
    frames(10);
    press("QuizAntonym/board/answerBtn0");
    press("QuizAntonym/board/answerBtn2");
    EXPECT_EQ(quiz().ColorAnimator->currentState(), "Bt0ColorAnim") << "the lit button stays the pressed one";
    seconds(2.0f);
    EXPECT_EQ(quiz().score, 30);
    EXPECT_EQ(quiz().easyQ.size(), 55u) << "one delayed step drew one question";
    EXPECT_EQ(audio().oneShots("sounds/right").size(), 1u);
    EXPECT_EQ(audio().oneShots("sounds/wrong").size(), 0u);
}

TEST_F(AntonymRound, EndsAtSixtySecondsCountsTheScoreUpAndKeepsTheBest) {
    open();
    start();
    press("QuizAntonym/board/answerBtn0");
    seconds(59.0f);
    EXPECT_FALSE(quiz().isGameOver);
    seconds(1.1f);
    EXPECT_TRUE(quiz().isGameOver);
    EXPECT_TRUE(active("QuizAntonym/gamePopUp"));
    EXPECT_EQ(world().preferences().getInt("Antonym1"), 30);
    frames(5);
    EXPECT_EQ(text("QuizAntonym/gamePopUp/card/resultText"), "30");
    EXPECT_EQ(text("QuizAntonym/gamePopUp/card/highScoreText"), "30");
    EXPECT_FALSE(at("QuizAntonym/board/answerBtn1").getComponent<Button>()->pressable());

    press("QuizAntonym/gamePopUp/card/exitBtn");
    EXPECT_FALSE(active("QuizAntonym"));
    EXPECT_TRUE(active("game1"));
}

TEST_F(AntonymRound, RetryStartsAFreshRoundFromTheInstruction) {
    open();
    start();
    press("QuizAntonym/board/answerBtn0");
    seconds(61.0f);
    press("QuizAntonym/gamePopUp/card/retryBtn");
    EXPECT_FALSE(active("QuizAntonym/gamePopUp"));
    EXPECT_TRUE(active("gameStartPopUp"));
    EXPECT_EQ(quiz().score, 0);
    EXPECT_EQ(quiz().playtime, 60.0f);
    EXPECT_FALSE(quiz().isGameOver);
    EXPECT_TRUE(at("QuizAntonym/board/answerBtn1").getComponent<Button>()->enabled());
}

TEST_F(AntonymRound, LeavingMidRoundDropsThePendingPointsAndRestoresTime) {
    open();
    press("QuizAntonym/board/answerBtn0");
    press("QuizAntonym/titleBar/backBtn");
    EXPECT_TRUE(active("game1"));
    EXPECT_FALSE(active("gameStartPopUp"));
    EXPECT_EQ(world().time().timeScale, 1.0f);
    seconds(2.0f);
    EXPECT_EQ(quiz().score, 0);
    EXPECT_FALSE(audio().musicPlaying());
}

TEST_F(AntonymRound, TheHardLevelAsksLevelTwoWordsForFiftyPoints) {
    open("hardBtn");
    start();
    const std::string right = quiz().answerText->text();
    int index = -1;
    for (int i = 0; i < 4; ++i)
        if (answer(i) == right) index = i;
    ASSERT_GE(index, 0);
    EXPECT_EQ(quiz().hardQ.size(), 31u);
    press("QuizAntonym/board/answerBtn" + std::to_string(index));
    seconds(0.6f);
    EXPECT_EQ(quiz().score, 50);
}

class QuizRefill : public test::MainMenuSceneTest {};

TEST_F(QuizRefill, StartsTheWordsOverWhenEveryWordOfTheLevelWasShown) {
    press("gameRoomBtn");
    press("game1Btn");
    press("QuizSynonymEntry/easyBtn");
    auto& quiz = *at("QuizSynonym").getComponent<QuizSynonym>();
    std::size_t total = quiz.easyQ.size() + 1;
    for (std::size_t i = 0; i + 1 < total; ++i) quiz.InitWords2();
    EXPECT_TRUE(quiz.easyQ.empty());
    quiz.InitWords2();
    EXPECT_EQ(quiz.easyQ.size(), total - 1) << "a fresh list, less the word now shown";
    EXPECT_FALSE(text("QuizSynonym/board/questionCard/Ques").empty());
}

// Tables that cannot give a question at the level opened. An empty level once refilled itself
// for ever and overflowed the stack; now the screen stays as it was under the notice.
struct QuizTableCase {
    const char* name;
    std::optional<std::string> table;  // none: no such table ships
    int level;
};

void PrintTo(const QuizTableCase& c, std::ostream* os) { *os << c.name; }

class QuizTables : public test::GameScreenTest, public ::testing::WithParamInterface<QuizTableCase> {
protected:
    QuizTables() : GameScreenTest(7) {}
};

TEST_P(QuizTables, ATableThatCannotGiveAQuestionShowsTheNoticeAndNoAnswerCounts) {
    const QuizTableCase& c = GetParam();
    if (c.table) resources->tables["Antonym"] = *c.table;
    open(&buildAntonymScreen, c.level);
    frames(3);
    Object& notice = *panel().child("loadFailPopUp");
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(ui::labelOf(*notice.child("card")->child("title")).text(), "문제를 불러오지 못했습니다");
    EXPECT_EQ(ui::labelOf(*notice.child("card")->child("backBtn")).text(), "게임방으로");
    EXPECT_EQ(ui::labelOf(*board().child("questionCard")->child("Ques")).text(), "") << "the screen as it was";
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(press(*board().child("answerBtn" + std::to_string(i)))) << i;
    auto& quiz = *panel().getComponent<QuizAntonym>();
    EXPECT_EQ(quiz.playtime, 60.0f) << "the clock stands";
    EXPECT_EQ(quiz.score, 0);
    EXPECT_THAT(log().lines(), Contains(HasSubstr("cannot give a question")));
}

constexpr const char* kHeader = "Lv,Q,A\n";

INSTANTIATE_TEST_SUITE_P(
    Shapes, QuizTables,
    ::testing::Values(QuizTableCase{"NoTable", std::nullopt, 1},
                      QuizTableCase{"HeaderOnlyEasy", kHeader, 1},
                      QuizTableCase{"HeaderOnlyHard", kHeader, 2},
                      QuizTableCase{"NoRowsAtTheLevel", std::string(kHeader) + "1,a,b\n1,c,d\n1,e,f\n1,g,h\n", 2},
                      QuizTableCase{"ThreeAnswersOnly", std::string(kHeader) + "1,a,b\n1,c,d\n1,e,f\n", 1},
                      QuizTableCase{"FourRowsThreeAnswers", std::string(kHeader) + "1,a,b\n1,c,d\n1,e,f\n1,g,f\n", 1},
                      QuizTableCase{"NoAnswerColumn", "Lv,Q\n1,a\n1,b\n1,c\n1,d\n", 1},
                      QuizTableCase{"ALevelThatIsNoNumber", std::string(kHeader) + "하나,a,b\n", 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(QuizTables, FourDifferentAnswersAreEnoughToPlay) {
    resources->tables["Antonym"] = std::string(kHeader) + "1,a,b\n1,c,d\n1,e,f\n1,g,h\n";
    open(&buildAntonymScreen, 1);
    frames(3);
    EXPECT_FALSE(panel().child("loadFailPopUp")->activeSelf());
    EXPECT_NE(ui::labelOf(*board().child("questionCard")->child("Ques")).text(), "");
}

}  // namespace
}  // namespace sb
