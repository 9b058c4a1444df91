#include "games/matching/diff_image_checker.hpp"
#include "games/matching/matching_widgets.hpp"
#include "games/matching/btn_num.hpp"
#include "games/matching/same_piece_checker.hpp"
#include "games/pictures/game_choose_name.hpp"
#include "games/words/word_quiz.hpp"
#include "services/ui_builders.hpp"
#include "services/round_frame.hpp"
#include "support/number_reading.hpp"
#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

class GameRoomGames;

// One game of the game room as a player reaches it, and how that player finds a right or a wrong
// answer on its screen and presses it.
struct GameCase {
    const char* name;
    const char* behaviour;
    const char* group;  // its game-group panel, opened by the tile GROUP + "Btn"
    const char* levelBtn;
    int level;
    const char* instruction;
    const char* bestKey;
    std::string (*answerButton)(GameRoomGames&, bool right);
    std::string (*question)(GameRoomGames&);  // what tells one question from the next
    std::string (*answerShown)(GameRoomGames&);  // what the right mark rings: the pressed button when null
    float scoreDelay;  // from a right press to its points
    int step = 30;     // the points of a right answer
    float answerWait = 0;  // from a question's showing until its answers can be pressed
    float nextWait = 0;    // from a right answer's points until the next question shows
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

class GameRoomGames : public test::MainMenuSceneTest, public ::testing::WithParamInterface<GameCase> {
public:
    std::string screen(const std::string& rest) { return std::string(GetParam().behaviour) + "/" + rest; }
    using MainMenuSceneTest::at;
    using MainMenuSceneTest::text;
    using MainMenuSceneTest::active;

protected:
    void open() {
        const GameCase& c = GetParam();
        press("gameRoomBtn");
        press(std::string(c.group) + "Btn");
        press(std::string(c.behaviour) + "Entry/" + c.levelBtn);
    }
    void start() { press("gameStartPopUp/startPopUp/startBtn"); }
    RoundGame& game() {
        for (auto& comp : at(GetParam().behaviour).components())
            if (auto* g = dynamic_cast<RoundGame*>(comp.get())) return *g;
        throw std::logic_error("no game on the panel");
    }
    void answer(bool right) { EXPECT_TRUE(press(GetParam().answerButton(*this, right))) << (right ? "right" : "wrong"); }
};

// The player works the missing number out from the equation on the screen.
std::string make10Button(GameRoomGames& t, bool right) {
    const int first = std::stoi(t.text(t.screen("board/equationCard/Ques")));
    const int missing = t.text(t.screen("board/equationCard/opera")) == "x" ? 10 / first : 10 - first;
    return t.screen("board/numBtn" + std::to_string(right ? missing : missing % 9 + 1));
}

std::string make10Question(GameRoomGames& t) {
    return t.text(t.screen("board/equationCard/Ques")) + t.text(t.screen("board/equationCard/opera"));
}

// The box shown, 0 to 2.
int makeValueBox(GameRoomGames& t) {
    int box = 0;
    while (!t.active(t.screen("board/equationCard/box" + std::to_string(box)))) ++box;
    return box;
}

// The player works the product out and reads which of its places the box stands in.
std::string makeValueButton(GameRoomGames& t, bool right) {
    const int digit = test::boxedDigit(t.text(t.screen("board/equationCard/Ques")), makeValueBox(t));
    return t.screen("board/numBtn" + std::to_string(right ? digit : (digit + 1) % 10));
}

std::string make10Shown(GameRoomGames&) { return "board/equationCard/Answer"; }

std::string makeValueShown(GameRoomGames& t) { return "board/equationCard/AT" + std::to_string(makeValueBox(t)); }

std::string makeValueQuestion(GameRoomGames& t) { return t.text(t.screen("board/equationCard/Ques")); }

// The player reckons both sides: the bigger one, or "같다" when they are worth the same.
std::string numBigButton(GameRoomGames& t, bool right) {
    const int first = test::sideValue(t.text(t.screen("board/btn0")));
    const int second = test::sideValue(t.text(t.screen("board/btn1")));
    const std::string rightButton = first == second ? "sameBtn" : first > second ? "btn0" : "btn1";
    const std::string wrongButton = first == second ? "btn0" : first > second ? "btn1" : "btn0";
    return t.screen("board/" + (right ? rightButton : wrongButton));
}

std::string numBigQuestion(GameRoomGames& t) {
    return t.text(t.screen("board/btn0")) + "|" + t.text(t.screen("board/btn1"));
}

std::string buttonNamed(GameRoomGames& t, const std::string& name, bool right) {
    for (int i = 0; i < 4; ++i) {
        const std::string button = t.screen("board/answerBtn" + std::to_string(i));
        if ((t.text(button) == name) == right) return button;
    }
    return "";
}

// The player knows the pictured thing by name; here the game's right answer stands for that knowledge.
std::string chooseNameButton(GameRoomGames& t, bool right) {
    return buttonNamed(t, t.at("GameChooseName").getComponent<GameChooseName>()->rightAnswer, right);
}

std::string chooseNameQuestion(GameRoomGames& t) {
    const auto& game = *t.at("GameChooseName").getComponent<GameChooseName>();
    return game.qImg.path() + "/" + game.rightAnswer;
}

// The player knows the word's opposite or its like; the quiz's hidden answer label stands for that.
std::string wordQuizButton(GameRoomGames& t, bool right) {
    return buttonNamed(t, t.text(t.screen("board/answerText")), right);
}

std::string wordQuizQuestion(GameRoomGames& t) { return t.text(t.screen("board/questionCard/Ques")); }

// The player sees (or remembers) the example and finds the answer card that shows the same picture.
std::string samePictureButton(GameRoomGames& t, const std::string& example, bool right) {
    const std::string wanted = pictureOf(&t.at(t.screen("board/" + example)))->picture();
    for (int i = 0; i < 4; ++i) {
        const std::string button = t.screen("board/answerBtn" + std::to_string(i));
        if (t.active(button) && (pictureOf(&t.at(button))->picture() == wanted) == right) return button;
    }
    return "";
}

// The matching games' answer cards pop in over this long when a question is dealt.
constexpr float kPopIn = 0.3f;
// The missing-picture game shows its three pictures for 8 seconds before the answers.
constexpr float kSequence = 8.1f;

std::string sameImageButton(GameRoomGames& t, bool right) { return samePictureButton(t, "target", right); }
std::string memorizeButton(GameRoomGames& t, bool right) { return samePictureButton(t, "QDraw", right); }
// The player sees the hole's shape; the game's right piece stands for that sight.
std::string pieceButton(GameRoomGames& t, bool right) {
    const auto& game = *t.at("SamePieceChecker").getComponent<SamePieceChecker>();
    for (int i = 0; i < 4; ++i) {
        const std::string button = t.screen("board/answerBtn" + std::to_string(i));
        if ((pictureOf(&t.at(button))->picture() == game.correctAnswer.path()) == right) return button;
    }
    return "";
}

// The right piece flies into its hole; the mark rings the board it completes.
std::string pieceShown(GameRoomGames&) { return "board/target"; }

// The player remembers the three pictures shown; the game's missing number stands for that memory.
std::string diffButton(GameRoomGames& t, bool right) {
    const auto& game = *t.at("DiffImageChecker").getComponent<DiffImageChecker>();
    for (int i = 0; i < 4; ++i) {
        const std::string button = t.screen("board/answerBtn" + std::to_string(i));
        if ((pictureNumber(Picture(pictureOf(&t.at(button))->picture())) == game.targetNum) == right) return button;
    }
    return "";
}

std::string diffQuestion(GameRoomGames& t) {
    return std::to_string(t.at("DiffImageChecker").getComponent<DiffImageChecker>()->targetNum);
}

std::string sameImageQuestion(GameRoomGames& t);

// The player knows which animal is bigger; the higher number, the table's order, stands for that.
std::string biggerAnimalButton(GameRoomGames& t, bool right) {
    const int first = t.at(t.screen("board/answerBtn0")).getComponent<BtnNum>()->btnNum;
    const int second = t.at(t.screen("board/answerBtn1")).getComponent<BtnNum>()->btnNum;
    return t.screen((first > second) == right ? "board/answerBtn0" : "board/answerBtn1");
}

std::string biggerAnimalQuestion(GameRoomGames& t) {
    return t.text(t.screen("board/name1")) + "/" + t.text(t.screen("board/name2"));
}

// The player compares the sizes on the screen.
std::string sameSizeButton(GameRoomGames& t, bool right) {
    const Vec2 example = t.at(t.screen("board/target/picture")).transform().size;
    for (int i = 0; i < 4; ++i) {
        const std::string button = t.screen("board/answerBtn" + std::to_string(i));
        if ((t.at(button + "/picture").transform().size == example) == right) return button;
    }
    return "";
}

std::string sameSizeQuestion(GameRoomGames& t) {
    const Vec2 example = t.at(t.screen("board/target/picture")).transform().size;
    return sameImageQuestion(t) + "/" + std::to_string(example.x);
}

std::string sameImageQuestion(GameRoomGames& t) { return pictureOf(&t.at(t.screen("board/target")))->picture(); }
std::string memorizeQuestion(GameRoomGames& t) { return pictureOf(&t.at(t.screen("board/QDraw")))->picture(); }

TEST_P(GameRoomGames, OpensOnItsInstructionPlaysARoundAndStartsAgain) {
    const GameCase& c = GetParam();
    open();
    EXPECT_TRUE(active(c.behaviour));
    EXPECT_EQ(text("gameStartPopUp/startPopUp/popUpText"), c.instruction);
    frames(60);
    EXPECT_EQ(text(screen("statusBar/timeTX")), "60") << "time stands still under the instruction";
    EXPECT_EQ(game().lv, c.level);

    start();
    frames(6);
    seconds(c.answerWait);
    answer(false);
    frames(1);
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(audio().oneShots("sounds/wrong").size(), 1u);
    answer(true);
    seconds(c.scoreDelay + 0.1f);
    const std::string points = std::to_string(c.step);
    EXPECT_EQ(text(screen("statusBar/scoreTX")), "점수 : " + points);

    seconds(61);
    EXPECT_TRUE(game().isGameOver);
    EXPECT_TRUE(active(screen("gamePopUp")));
    frames(10);
    EXPECT_EQ(text(screen("gamePopUp/card/resultText")), points);
    EXPECT_EQ(text(screen("gamePopUp/card/highScoreText")), points);
    EXPECT_EQ(world().preferences().getInt(c.bestKey), c.step);

    press(screen("gamePopUp/card/retryBtn"));
    EXPECT_FALSE(active(screen("gamePopUp")));
    EXPECT_TRUE(active("gameStartPopUp"));
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(game().playtime, 60.0f);
    start();
    frames(6);
    seconds(c.answerWait);
    answer(true);
    seconds(c.scoreDelay + 0.1f);
    EXPECT_EQ(game().score, c.step) << "the new round takes answers";

    press(screen("titleBar/backBtn"));
    EXPECT_TRUE(active(c.group));
}

TEST_P(GameRoomGames, ARelaxedRoundLastsTwiceAsLongAndKeepsItsBestApart) {
    const GameCase& c = GetParam();
    world().preferences().setInt("gamePace", 1);
    open();
    EXPECT_EQ(text("gameStartPopUp/startPopUp/paceText"), "게임 시간: 넉넉하게 (한 판 2분)");
    frames(1);
    EXPECT_EQ(text(screen("statusBar/timeTX")), "120");
    start();
    frames(6);
    seconds(c.answerWait);
    answer(true);
    seconds(119.5f - 0.1f - c.answerWait);
    EXPECT_FALSE(game().isGameOver) << "still running after the normal length";
    seconds(1);
    EXPECT_TRUE(game().isGameOver);
    EXPECT_EQ(world().preferences().getInt(std::string(c.bestKey) + "_relaxed"), c.step);
    EXPECT_FALSE(world().preferences().hasKey(c.bestKey)) << "the normal round's best stays as it was";
}

TEST_P(GameRoomGames, AnUntimedRoundCountsRightAnswersAndEndsOnlyThroughFinish) {
    const GameCase& c = GetParam();
    world().preferences().setInt("gamePace", 2);
    open();
    EXPECT_EQ(text("gameStartPopUp/startPopUp/paceText"), "게임 시간: 시간 제한 없이");
    EXPECT_FALSE(active(screen("statusBar/timeTX")));
    EXPECT_TRUE(active(screen("statusBar/finishBtn")));
    start();
    for (int right = 1; right <= 2; ++right) {
        frames(6);
        seconds(c.answerWait);
        answer(true);
        seconds(c.scoreDelay + 0.1f);
        EXPECT_EQ(game().score, right) << "the score is the number of right answers";
        seconds(c.nextWait + 1);
    }
    seconds(300);
    EXPECT_FALSE(game().isGameOver) << "no clock runs out";
    EXPECT_TRUE(press(screen("statusBar/finishBtn")));
    EXPECT_TRUE(game().isGameOver);
    EXPECT_TRUE(active(screen("gamePopUp")));
    frames(10);
    EXPECT_EQ(text(screen("gamePopUp/card/resultText")), "2");
    EXPECT_EQ(world().preferences().getInt(std::string(c.bestKey) + "_untimed"), 2);

    world().preferences().setInt("gamePace", 0);
    press(screen("gamePopUp/card/retryBtn"));
    EXPECT_TRUE(active(screen("statusBar/timeTX"))) << "the next round takes the pace chosen now";
    EXPECT_FALSE(active(screen("statusBar/finishBtn")));
    EXPECT_EQ(game().playtime, 60.0f);
}

TEST_P(GameRoomGames, ARightAnswerCountsOnceHoweverOftenItIsPressedAndBringsOneQuestion) {
    const GameCase& c = GetParam();
    open();
    start();
    frames(6);
    seconds(c.answerWait);
    const std::string right = c.answerButton(*this, true), wrong = c.answerButton(*this, false);
    press(right);
    press(right);  // a double tap in one frame
    frames(10);
    press(right);  // and a tremor during the feedback
    press(wrong);
    seconds(c.scoreDelay + 1.2f + c.nextWait);
    EXPECT_EQ(game().score, c.step);
    EXPECT_EQ(audio().oneShots("sounds/right").size(), 1u);
    EXPECT_EQ(audio().oneShots("sounds/wrong").size(), 0u) << "a press during the feedback is not judged";
    const std::string next = c.question(*this);
    seconds(2);
    EXPECT_EQ(c.question(*this), next) << "no second question follows";

    seconds(c.answerWait);
    answer(true);
    seconds(c.scoreDelay + 0.1f);
    EXPECT_EQ(game().score, 2 * c.step) << "the next question takes its answer";
}

TEST_P(GameRoomGames, TheHowToCardTellsTheRulesAndBackLeavesWithoutStarting) {
    const GameCase& c = GetParam();
    for (const char* card : {"startPopUp", "Tutorial"}) {
        open();
        if (std::string(card) == "Tutorial") {
            press("gameStartPopUp/startPopUp/tutorialBtn");
            EXPECT_EQ(text("gameStartPopUp/Tutorial/rulesText"), "한 판은 1분 동안 해요.\n정답을 맞히면 " +
                                                                     std::to_string(c.step) +
                                                                     "점을 얻어요.\n틀려도 점수는 줄지 않아요.");
        }
        press(std::string("gameStartPopUp/") + card + "/backBtn");
        EXPECT_FALSE(active("gameStartPopUp")) << card;
        EXPECT_FALSE(active(c.behaviour)) << card;
        EXPECT_TRUE(active(c.group)) << card << ": back in the game's group";
        EXPECT_EQ(world().time().timeScale, 1.0f) << card;
    }
}

// Where a mark of NAME lies on the screen, if one is up.
std::optional<Rect> markRect(GameRoomGames& t, const char* name) {
    Object* m = t.at(t.GetParam().behaviour).child(name);
    if (!m || !m->alive()) return std::nullopt;
    return m->worldRect();
}

TEST_P(GameRoomGames, TheWrongMarkCoversThePressedButtonForASecondAndTheRightMarkRingsTheAnswer) {
    const GameCase& c = GetParam();
    open();
    start();
    frames(6);
    seconds(c.answerWait);
    const std::string wrong = c.answerButton(*this, false);
    const Rect pressed = at(wrong).worldRect();
    press(wrong);
    seconds(0.9f);
    const std::optional<Rect> x = markRect(*this, "X");
    ASSERT_TRUE(x) << "still up after 0.9 s";
    EXPECT_NEAR(x->cx, pressed.cx, 0.5f);
    EXPECT_NEAR(x->cy, pressed.cy, 0.5f);
    EXPECT_NEAR(x->w, pressed.w, 0.02f * pressed.w) << "a swelling button may be a little larger";
    seconds(0.2f);
    EXPECT_FALSE(markRect(*this, "X"));

    const std::string right = c.answerButton(*this, true);
    const Rect answer = at(c.answerShown ? screen(c.answerShown(*this)) : right).worldRect();
    press(right);
    seconds(c.scoreDelay + 0.05f);
    const std::optional<Rect> o = markRect(*this, "O");
    ASSERT_TRUE(o);
    EXPECT_NEAR(o->cx, answer.cx, 0.5f);
    EXPECT_NEAR(o->cy, answer.cy, 0.5f);
    const Rect ring = at(screen("O/ring")).worldRect(), inside = at(screen("O/ringLight")).worldRect();
    EXPECT_NEAR(ring.w, answer.w, 0.5f) << "the ring runs round the answer's edge";
    EXPECT_NEAR(ring.h, answer.h, 0.5f);
    EXPECT_GT(inside.w, 0.85f * ring.w) << "and leaves its middle clear";
    if (!c.answerShown) {
        EXPECT_EQ(at(right).getComponent<Image>()->color, ui::colors::right) << "the right button turns green";
        Object* badge = at(right).child("rightBadge");
        ASSERT_NE(badge, nullptr) << "and carries a ring, so it is not told by its colour alone";
        EXPECT_TRUE(badge->activeInHierarchy());
        EXPECT_EQ(badge->getComponent<Image>()->color.a, 1.0f);
    }
}

TEST_P(GameRoomGames, GameTimeStandsStillUnderTheQuitBoxAndRunsOnAfterContinuing) {
    open();
    start();
    frames(60);
    key("Escape");
    ASSERT_TRUE(active("QBox"));
    const float held = game().playtime;
    seconds(10);
    EXPECT_EQ(game().playtime, held);
    EXPECT_EQ(text(screen("statusBar/timeTX")), "59");
    press("QBox/card/noBtn");
    EXPECT_FALSE(active("QBox"));
    seconds(1);
    EXPECT_NEAR(game().playtime, held - 1, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GameRoomGames,
    ::testing::Values(GameCase{"AntonymEasy", "QuizAntonym", "game1", "easyBtn", 1,
                               "다음 단어와 반대되는 뜻을 가진 단어를 고르세요", "Antonym1", &wordQuizButton,
                               &wordQuizQuestion, nullptr, 0.5f},
                      GameCase{"SynonymEasy", "QuizSynonym", "game1", "easyBtn", 1,
                               "다음 단어와 같은 뜻을 가진 단어를 고르세요", "Synonym1", &wordQuizButton,
                               &wordQuizQuestion, nullptr, 0.5f},
                      GameCase{"ChooseNameEasy", "GameChooseName", "game2_2", "easyBtn", 1,
                               "그림에 맞는 이름을 찾아주세요", "ChooseName1", &chooseNameButton,
                               &chooseNameQuestion, nullptr, 0.0f},
                      GameCase{"ChooseNameHard", "GameChooseName", "game2_2", "hardBtn", 2,
                               "그림에 맞는 이름을 찾아주세요", "ChooseName2", &chooseNameButton,
                               &chooseNameQuestion, nullptr, 0.0f},
                      GameCase{"Make10Easy", "GameMake10", "game3", "easyBtn", 1, "숫자를 선택하여 10을 만드세요",
                               "Game10Make1", &make10Button, &make10Question, &make10Shown, 1.0f},
                      GameCase{"Make10Hard", "GameMake10", "game3", "hardBtn", 2, "숫자를 선택하여 10을 만드세요",
                               "Game10Make2", &make10Button, &make10Question, &make10Shown, 1.0f},
                      GameCase{"MakeValueEasy", "GameMakeValue", "game3", "easyBtn", 1,
                               "자릿수에 알맞은 숫자를 고르세요", "GameMakeValue1", &makeValueButton,
                               &makeValueQuestion, &makeValueShown, 1.0f},
                      GameCase{"MakeValueHard", "GameMakeValue", "game3", "hardBtn", 2,
                               "자릿수에 알맞은 숫자를 고르세요", "GameMakeValue2", &makeValueButton,
                               &makeValueQuestion, &makeValueShown, 1.0f},
                      GameCase{"NumBigEasy", "GameNumBig", "game3", "easyBtn", 1, "다음 중 큰 수를 고르세요",
                               "GameNumBig1", &numBigButton, &numBigQuestion, nullptr, 0.0f},
                      GameCase{"NumBigHard", "GameNumBig", "game3", "hardBtn", 2, "다음 중 큰 수를 고르세요",
                               "GameNumBig2", &numBigButton, &numBigQuestion, nullptr, 0.0f},
                      GameCase{"SameImageEasy", "GameSC", "game4", "easyBtn", 1, "보기와 같은 그림을 고르세요",
                               "GameSC1", &sameImageButton, &sameImageQuestion, nullptr, 1.0f, 30, kPopIn, 1.5f},
                      GameCase{"SameImageHard", "GameSC", "game4", "hardBtn", 2, "보기와 같은 그림을 고르세요",
                               "GameSC2", &sameImageButton, &sameImageQuestion, nullptr, 0.0f, 50, kPopIn, 0.5f},
                      GameCase{"SameShapeEasy", "GamePieceEasy", "game4", "easyBtn", 1,
                               "보기의 도형과 같은 도형을 고르세요", "GamePieceEasy1", &sameImageButton,
                               &sameImageQuestion, nullptr, 1.0f, 30, kPopIn, 1.0f},
                      GameCase{"SameShapeHard", "GamePieceEasy", "game4", "hardBtn", 2,
                               "보기의 도형과 같은 도형을 고르세요", "GamePieceEasy2", &sameImageButton,
                               &sameImageQuestion, nullptr, 0.0f, 50, kPopIn, 0.5f},
                      GameCase{"MemorizeEasy", "GameSC2_23", "game5", "easyBtn", 1, "모든 질문에 답을 해주세요",
                               "GameSC2_231", &memorizeButton, &memorizeQuestion, nullptr, 1.0f, 30, 5.0f + kPopIn, 1.0f},
                      GameCase{"MemorizeHard", "GameSC2_23", "game5", "hardBtn", 2, "모든 질문에 답을 해주세요",
                               "GameSC2_232", &memorizeButton, &memorizeQuestion, nullptr, 0.0f, 50, 4.0f + kPopIn},
                      GameCase{"SamePiece", "SamePieceChecker", "game4", "startBtn", 2,
                               "보기 도형의 빈칸에 알맞은 도형을 고르세요", "SamePieceChecker2", &pieceButton,
                               &sameImageQuestion, &pieceShown, 0.75f, 50, 1.0f},
                      GameCase{"DiffImageEasy", "DiffImageChecker", "game5", "easyBtn", 1,
                               "나타나는 그림이 아닌 것을 고르세요", "DiffImageChecker1", &diffButton, &diffQuestion,
                               nullptr, 0.0f, 30, kSequence, 1.2f},
                      GameCase{"DiffImageHard", "DiffImageChecker", "game5", "hardBtn", 2,
                               "나타나는 그림이 아닌 것을 고르세요", "DiffImageChecker2", &diffButton, &diffQuestion,
                               nullptr, 0.0f, 50, kSequence, 1.2f},
                      GameCase{"BiggerAnimal", "GameBigAnimal", "game5_1", "startBtn", 1, "크기가 큰 것을 고르세요",
                               "SameSize1", &biggerAnimalButton, &biggerAnimalQuestion, nullptr, 0.0f},
                      GameCase{"SameSize", "GameSameSize", "game5_1", "startBtn", 2, "크기가 같은 것을 고르세요",
                               "SameSize2", &sameSizeButton, &sameSizeQuestion, nullptr, 0.0f, 50}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sb

namespace sb {
namespace {

class ChooseNameShipped : public test::MainMenuSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChooseNameShipped, EveryQuestionShowsItsPictureAndItsNameAmongTheFour) {
    press("gameRoomBtn");
    press("game2_2Btn");
    press(std::string("GameChooseNameEntry/") + GetParam());
    auto& game = *at("GameChooseName").getComponent<GameChooseName>();
    for (int q = 0; q < 60; ++q) {
        if (q) game.NextQuestion();
        frames(6);
        EXPECT_FALSE(game.qImg.empty()) << game.rightAnswer << " has no picture";
        EXPECT_EQ(at("GameChooseName/board/questionCard/QDraw").getComponent<Image>()->picture(), game.qImg.path());
        int shown = 0;
        for (int i = 0; i < 4; ++i) shown += text("GameChooseName/board/answerBtn" + std::to_string(i)) == game.rightAnswer;
        EXPECT_EQ(shown, 1) << game.rightAnswer;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ChooseNameShipped, ::testing::Values("easyBtn", "hardBtn"));

}  // namespace
}  // namespace sb
