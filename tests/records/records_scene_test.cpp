// The records as a person makes them: rounds played in the real main menu, today's exercise on
// the home panel, the records page and the check room's kept results.
#include "platform/object_path.hpp"
#include "platform/line_chart.hpp"
#include "records/record_keeper.hpp"
#include "records/self_check_history.hpp"
#include "records/todays_exercise.hpp"
#include "scenes/scenes.hpp"
#include "services/comfort_settings.hpp"
#include "shell/main_menu.hpp"
#include "support/kept_rounds.hpp"
#include "support/world_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Thursday, 24 December 2026, in the morning.
constexpr LocalDateTime kToday{2026, 12, 24, 10, 0, 0, 4};

class RecordsScene : public ::testing::Test {
protected:
    RecordsScene() {
        HeadlessOptions options;
        auto clock = std::make_unique<FixedClock>(kToday);
        clock_ = clock.get();
        options.clock = std::move(clock);
        hw_ = makeHeadlessWorld(std::move(options));
        registerScenes(world(), AppSettings{});
        world().loadScene("mainmenu");
        world().applySceneChange();
    }
    World& world() { return *hw_.world; }
    Object& at(const std::string& path) { return resolvePath(world(), path); }
    bool active(const std::string& path) { return at(path).activeInHierarchy(); }
    std::string text(const std::string& path) { return at(path).getComponentInChildren<Text>()->text(); }
    void press(const std::string& path) { ASSERT_TRUE(at(path).getComponent<Button>()->press()) << path; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world().frame(test::kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s / test::kFrame + 0.5f)); }
    std::vector<test::KeptRound> kept() { return test::keptRounds(hw_.dataDir / RecordKeeper::kFileName); }
    int keptChecks() { return test::keptSelfChecks(hw_.dataDir / RecordKeeper::kFileName); }

    void openAntonymQuiz() {
        press("gameRoomBtn");
        press("game1Btn");
        press("QuizAntonymEntry/easyBtn");
        press("gameStartPopUp/startPopUp/startBtn");
        frames(2);
    }
    // Presses a wrong answer, then the right one.
    void answerWrongThenRight() {
        const std::string right = text("QuizAntonym/board/answerText");
        std::string rightButton, wrongButton;
        for (int i = 0; i < 4; ++i) {
            const std::string b = "QuizAntonym/board/answerBtn" + std::to_string(i);
            (text(b) == right ? rightButton : wrongButton) = b;
        }
        press(wrongButton);
        press(rightButton);
        press(rightButton);  // a second press on the right answer counts once
        frames(2);
    }
    // A round of GAME, opened from the home panel's row ROW and played to its end.
    void playTodaysRow(int row, const std::string& game) {
        press("todaysExercise/todayGame" + std::to_string(row));
        press("gameStartPopUp/startPopUp/startBtn");
        seconds(91);
        press(game + "/gamePopUp/card/exitBtn");
    }

    HeadlessWorld hw_;
    FixedClock* clock_ = nullptr;
};

TEST_F(RecordsScene, AFinishedRoundIsRecordedWithItsAnswersOnceAtItsEnd) {
    openAntonymQuiz();
    answerWrongThenRight();
    EXPECT_TRUE(kept().empty()) << "nothing is written before the round ends";
    seconds(61);
    press("QuizAntonym/gamePopUp/card/exitBtn");
    const auto rounds = kept();
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].game, "QuizAntonym");
    EXPECT_EQ(rounds[0].outcome, "finished");
    EXPECT_EQ(rounds[0].level, 1);
    EXPECT_EQ(rounds[0].score, 30);
    EXPECT_EQ(rounds[0].right, 1);
    EXPECT_EQ(rounds[0].wrong, 1);
    EXPECT_NEAR(rounds[0].seconds, 60, 0.1);
    EXPECT_EQ(rounds[0].playedAt, "2026-12-24 10:00:00");
    EXPECT_EQ(rounds[0].pace, "normal");
}

// The pace chosen in the settings goes with each round: a relaxed round runs its longer clock
// out, a round without a clock ends with "마치기".
TEST_F(RecordsScene, ARoundIsRecordedAtThePaceItWasPlayedAt) {
    struct Case {
        int pace;
        const char* recorded;
        float play;
        double seconds;
    } cases[] = {{1, "relaxed", 121, 120}, {2, "untimed", 10, 10}};
    for (const Case& c : cases) {
        ASSERT_TRUE(writeComfort(world().preferences(), comfort::gamePace, c.pace));
        at("MainMenu").getComponent<MainMenu>()->HomeGoClick();
        openAntonymQuiz();
        seconds(c.play);
        if (active("QuizAntonym/statusBar/finishBtn")) press("QuizAntonym/statusBar/finishBtn");
        press("QuizAntonym/gamePopUp/card/exitBtn");
        ASSERT_FALSE(kept().empty()) << c.recorded;
        const test::KeptRound last = kept().back();
        EXPECT_EQ(last.pace, c.recorded);
        EXPECT_EQ(last.outcome, "finished") << c.recorded;
        EXPECT_NEAR(last.seconds, c.seconds, 0.1) << c.recorded;
    }
}

TEST_F(RecordsScene, ARoundLeftWithItsStopButtonIsRecordedAsLeftAndOneNeverStartedNotAtAll) {
    press("gameRoomBtn");
    press("game1Btn");
    press("QuizAntonymEntry/easyBtn");
    press("gameStartPopUp/startPopUp/backBtn");  // left from its instruction: the clock never ran
    EXPECT_TRUE(kept().empty());

    press("QuizAntonymEntry/easyBtn");
    press("gameStartPopUp/startPopUp/startBtn");
    seconds(5);
    press("QuizAntonym/titleBar/backBtn");
    const auto rounds = kept();
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].outcome, "left");
    EXPECT_NEAR(rounds[0].seconds, 5, 0.1);
}

// Today's three games tick off as each is played to its end; the praise comes with the third.
TEST_F(RecordsScene, TodaysExerciseTicksOffEachGamePlayedAndPraisesAllThree) {
    frames(1);
    auto& today = *at("todaysExercise").getComponent<TodaysExercise>();
    const std::vector<std::string> chosen = today.chosen();
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_EQ(text("todaysExercise/note"), TodaysExercise::kHint);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(text("todaysExercise/todayGame" + std::to_string(row) + "/mark"), "하러 가기");
        playTodaysRow(row, chosen[static_cast<std::size_t>(row)]);
        at("MainMenu").getComponent<MainMenu>()->HomeGoClick();
        frames(1);
        EXPECT_EQ(text("todaysExercise/todayGame" + std::to_string(row) + "/mark"), TodaysExercise::kDone) << chosen[row];
        EXPECT_EQ(today.chosen(), chosen) << "playing today does not change today's choice";
    }
    EXPECT_EQ(text("todaysExercise/note"), TodaysExercise::kPraise);
}

TEST_F(RecordsScene, TheRecordsPageShowsTheDaysBestTheMonthsDaysAndTheWeek) {
    auto round = [](int month, int day, int score, bool finished = true) {
        RoundRecord r;
        r.game = "QuizAntonym";
        r.score = score;
        r.endedAt = {2026, month, day, 10, 0, 0};
        r.finished = finished;
        return r;
    };
    RecordKeeper::Instance(world()).book().addRounds(
        {round(11, 30, 60), round(12, 20, 300, false), round(12, 24, 90), round(12, 24, 150), round(11, 26, 999)});
    press("recordsRoomBtn");
    frames(1);
    EXPECT_EQ(text("recordsRoom/scores/gameTitle"), "반대말 찾기");
    const auto& chart = *at("recordsRoom/scores/chartCard/chart").getComponent<LineChart>();
    ASSERT_EQ(chart.values.size(), 28u);
    std::vector<std::string> points;
    for (std::size_t i = 0; i < chart.values.size(); ++i)
        if (chart.values[i]) points.push_back(std::to_string(i) + ":" + std::to_string(int(*chart.values[i])));
    EXPECT_THAT(points, ElementsAre("3:60", "27:150"));  // 27 November is the first day shown
    EXPECT_EQ(chart.slotLabels.front().text, "11월 27일");
    EXPECT_EQ(chart.slotLabels.back().text, "오늘");
    EXPECT_EQ(text("recordsRoom/scores/bestNote"), "가장 높은 점수는 오늘 받은 150점이에요.");
    EXPECT_FALSE(active("recordsRoom/scores/nextBtn")) << "one game: nothing to step to";

    press("recordsRoom/attendanceBtn");
    EXPECT_EQ(text("recordsRoom/attendance/monthTitle"), "2026년 12월");
    EXPECT_EQ(text("recordsRoom/attendance/attendanceText"), "이번 달에는 2일 동안 게임을 하셨어요.");
    // 1 December 2026 is a Tuesday: the 20th is the fourth week's Sunday, the 24th its Thursday.
    EXPECT_TRUE(active("recordsRoom/attendance/week3/day0/stamp"));
    EXPECT_TRUE(active("recordsRoom/attendance/week3/day4/stamp"));
    EXPECT_FALSE(active("recordsRoom/attendance/week3/day3/stamp"));

    press("recordsRoom/weekBtn");
    EXPECT_EQ(text("recordsRoom/week/weekTitle"), "12월 21일(월)부터 12월 27일(일)까지");
    EXPECT_EQ(text("recordsRoom/week/area0"), "이번 주에 낱말 게임을 2번 하셨어요.");
}

class SelfCheckConsent : public RecordsScene {
protected:
    // Questionnaire 7, answered No to every statement.
    void completeQuestionnaire() {
        if (active("menuhome")) press("checkRoomBtn");
        press("check7Btn");
        for (auto& row : at("Content").children())
            if (Object* no = row->child("NoBt"); no && no->activeInHierarchy()) no->getComponent<Button>()->press();
        frames(1);
        ASSERT_TRUE(active("CheckResult"));
    }
    void closeResult() {
        press("CheckResult/card/okBtn");
        frames(1);
    }
};

TEST_F(SelfCheckConsent, NothingIsKeptUntilThePersonAgreesAndNothingAfterANo) {
    completeQuestionnaire();
    ASSERT_TRUE(active("consentPop"));
    EXPECT_EQ(keptChecks(), 0) << "waiting for the answer keeps nothing";
    press("consentPop/card/declineBtn");
    closeResult();
    EXPECT_EQ(keptChecks(), 0);
    completeQuestionnaire();
    EXPECT_FALSE(active("consentPop")) << "asked once";
    closeResult();
    EXPECT_EQ(keptChecks(), 0);
    EXPECT_FALSE(active("checklist-7Last"));
}

TEST_F(SelfCheckConsent, AgreedResultsShowInTheCheckRoomUntilForgotten) {
    completeQuestionnaire();
    press("consentPop/card/agreeBtn");
    closeResult();
    EXPECT_EQ(keptChecks(), 1);
    completeQuestionnaire();
    EXPECT_FALSE(active("consentPop"));
    closeResult();
    EXPECT_EQ(keptChecks(), 2);
    EXPECT_TRUE(active("checklist-7Last"));
    EXPECT_THAT(text("checklist-7Last"), StartsWith("지난번(2026년 12월 24일): "));
    EXPECT_EQ(text("consentBtn"), "남긴 결과 모두 지우기");
    press("consentBtn");
    EXPECT_EQ(keptChecks(), 0);
    EXPECT_FALSE(active("checklist-7Last"));
    EXPECT_EQ(text("consentBtn"), "결과 남겨 두기");
}

TEST(LastResultLine, SuggestsTakingATestAgainOnceThreeMonthsHavePassed) {
    const SelfCheckRecord last{"checklist-1", 0, "해당하는 것이 거의 없습니다. 지금처럼 지내세요.", {2026, 9, 25}};
    EXPECT_EQ(lastResultLine(last, {2026, 12, 23}), "지난번(2026년 9월 25일): 해당하는 것이 거의 없습니다.");
    EXPECT_EQ(lastResultLine(last, {2026, 12, 24}),
              "지난번(2026년 9월 25일): 해당하는 것이 거의 없습니다.\n석 달이 지났으니 한 번 더 해 보시면 좋겠습니다.");
}

}  // namespace
}  // namespace sb
