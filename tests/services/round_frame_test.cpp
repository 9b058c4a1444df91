#include "services/round_frame.hpp"

#include "platform/animation.hpp"
#include "services/game_popup_mgr.hpp"
#include "services/result_popup_view.hpp"
#include "services/ui_builders.hpp"
#include "support/world_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;

// A game of one variant that only runs the round frame; its hooks note what they saw when they ran.
template <RoundVariant V>
class TestRound : public RoundGame {
public:
    std::string prefix;
    std::vector<std::string> journal;
    std::int32_t pointsFromTaps = 0;  // touch: what the next frame's taps bring (negative: an obstacle)
    using RoundGame::beginRound;

    void btnsOnOff(bool onoff) override {
        journal.push_back(onoff ? "btnsOnOff(true)" : "btnsOnOff(false)");
        RoundGame::btnsOnOff(onoff);
    }

protected:
    RoundVariant variant() const override { return V; }
    std::string bestScoreName() const override { return "Antonym"; }
    std::string timePrefix() const override { return prefix; }
    void runQuestionClock() override { note("questionClock"); }
    void writeGameLabels() override { note("gameLabels"); }
    void runUntimedWork() override {
        note("taps");
        score += std::exchange(pointsFromTaps, 0);
    }
    void advanceTimers(float deltaTime) override { note(deltaTime > 0 ? "timers" : "timers(0)"); }
    void cleanUpRound() override { note("cleanUp"); }

private:
    void note(const std::string& what) {
        journal.push_back(what + " [" + timeTX->text() + (isGameOver ? ", over" : "") +
                          (gamePopUp->activeSelf() ? ", popup" : "") + "]");
    }
};

using QuizRound = TestRound<RoundVariant::Quiz>;
using ChoiceRound = TestRound<RoundVariant::Choice>;
using TouchRound = TestRound<RoundVariant::Touch>;

// Re-enables the answer buttons after a wait, like a right-answer step that outlives the round.
Routine reenableAfter(float wait, std::vector<Ref<Button>> buttons) {
    co_await seconds(wait);
    for (auto& b : buttons) b->setEnabled(true);
}

class RoundFrameTest : public test::WorldTest {
protected:
    // A screen with the two labels, four answer buttons (in both lists) and the real result popup.
    template <class Game>
    Game& build(float playtime, std::int32_t score = 0, std::int32_t lv = 1) {
        World::BuildScope scope(world());
        Object& screen = world().create("screen");
        screen.transform().size = {1080, 1920};
        auto& game = screen.addComponent<Game>();
        game.timeTX = ui::label(world(), screen, "timeTX", "", {-300, 860, 300, 120}).getComponent<Text>();
        game.scoreTX = ui::label(world(), screen, "scoreTX", "", {300, 860, 400, 120}).getComponent<Text>();
        for (int i = 0; i < 4; ++i) {
            Button& b = ui::buttonOf(ui::button(world(), screen, "answer" + std::to_string(i), "", {0, 300.0f - 220 * i, 800, 180}));
            game.answerBtn.push_back(Ref<Object>(b.object()));
            game.btns.push_back(b);
        }
        game.gamePopUp = buildResultPopup(world(), screen);
        game.playtime = playtime;
        game.score = score;
        game.lv = lv;
        return game;
    }
    RoundGame& build(RoundVariant v, float playtime, std::int32_t score = 0, std::int32_t lv = 1) {
        switch (v) {
        case RoundVariant::Quiz: return build<QuizRound>(playtime, score, lv);
        case RoundVariant::Choice: return build<ChoiceRound>(playtime, score, lv);
        case RoundVariant::Touch: break;
        }
        return build<TouchRound>(playtime, score, lv);
    }
    static GamePopUpMgr& popupOf(RoundGame& g) { return *g.gamePopUp->getComponent<GamePopUpMgr>(); }
    static std::vector<bool> enabled(RoundGame& g) {
        std::vector<bool> out;
        for (auto& b : g.btns) out.push_back(b->enabled());
        return out;
    }
};

const std::vector<bool> kAllOn(4, true), kAllOff(4, false);

TEST(RoundTextTest, RoundsHalvesToEvenAndShowsWholeNumbers) {
    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {
        {60, "60"},  {59.5f, "60"}, {59.4f, "59"}, {58.5f, "58"}, {2.5f, "2"},   {1.5f, "2"},  {0.5f, "0"},
        {0.49f, "0"}, {-0.1f, "0"}, {-0.0f, "0"},  {-0.5f, "0"},  {-0.8f, "-1"}, {-1.5f, "-2"}, {-2.5f, "-2"},
    };
    for (const Case& c : cases) EXPECT_EQ(roundedTimeText(c.seconds), c.shown) << c.seconds;
}

TEST(RoundTextTest, ScoreLabelIsThePrefixAndTheDigits) {
    EXPECT_EQ(scoreText(0), "점수 : 0");
    EXPECT_EQ(scoreText(120), "점수 : 120");
    EXPECT_EQ(scoreText(-50), "점수 : -50");
}

std::string variantName(RoundVariant v) {
    switch (v) {
    case RoundVariant::Quiz: return "Quiz";
    case RoundVariant::Choice: return "Choice";
    case RoundVariant::Touch: break;
    }
    return "Touch";
}

class EveryVariantTest : public RoundFrameTest, public ::testing::WithParamInterface<RoundVariant> {};

INSTANTIATE_TEST_SUITE_P(Variants, EveryVariantTest,
                         ::testing::Values(RoundVariant::Quiz, RoundVariant::Choice, RoundVariant::Touch),
                         [](const auto& info) { return variantName(info.param); });

TEST_P(EveryVariantTest, AClockOf04WithA05FrameEndsTheRoundAndOpensThePopupInThatFrame) {
    RoundGame& game = build(GetParam(), 0.4f, 120, 2);
    GamePopUpMgr& popup = popupOf(game);
    world().frame(0.5f);
    EXPECT_EQ(game.timeTX->text(), "0");
    EXPECT_EQ(game.playtime, 0);
    EXPECT_TRUE(game.isGameOver);
    EXPECT_TRUE(game.gamePopUp->activeSelf());
    EXPECT_EQ(popup.score, 120);
    EXPECT_EQ(popup.gameName, "Antonym2");
    EXPECT_EQ(popup.highScoreText->text(), "120");
    EXPECT_EQ(game.gamePopUp->getComponent<TweenPlayer>()->playCount(), 1);

    frames(30);
    EXPECT_EQ(game.playtime, 0) << "the clock stays at 0 once the round is over";
    EXPECT_EQ(game.gamePopUp->getComponent<TweenPlayer>()->playCount(), 1) << "the round ends exactly once";
}

TEST_P(EveryVariantTest, WhileTimeIsPausedTheClockAndLabelsKeepTheRoundTime) {
    RoundGame& game = build(GetParam(), kRoundTime);
    world().time().timeScale = 0;
    frames(120);
    EXPECT_EQ(game.playtime, 60);
    EXPECT_EQ(game.timeTX->text(), "60");
    EXPECT_EQ(game.scoreTX->text(), "점수 : 0");
    EXPECT_FALSE(game.isGameOver);
    EXPECT_FALSE(game.gamePopUp->activeSelf());
}

TEST_P(EveryVariantTest, ANeverStartedRoundEndsInItsFirstFrameWithNothingStored) {
    RoundGame& game = build(GetParam(), 0);
    frames(1);
    EXPECT_TRUE(game.isGameOver);
    EXPECT_EQ(popupOf(game).highScoreText->text(), "0");
    EXPECT_FALSE(world().preferences().hasKey("Antonym1")) << "0 is not above the default 0";
}

TEST_F(RoundFrameTest, TheLastLabelIsWrittenBeforeTheEndTestAndNotRefreshed) {
    struct Case {
        RoundVariant variant;
        float clock, frame;
        const char* inEndingFrame;
        const char* afterwards;
    } cases[] = {
        {RoundVariant::Quiz, 0.3f, 1.1f, "-1", "-1"},
        {RoundVariant::Choice, 0.3f, 1.1f, "-1", "-1"},
        // Touch labels show the clock from before the frame's subtraction, then the ended clock.
        {RoundVariant::Touch, 1.6f, 2.4f, "2", "0"},
        {RoundVariant::Quiz, 60.0f, 0.5f, "60", "60"},
        {RoundVariant::Quiz, 59.0f, 0.5f, "58", "58"},
    };
    for (const Case& c : cases) {
        RoundGame& game = build(c.variant, c.clock);
        world().frame(c.frame);
        EXPECT_EQ(game.timeTX->text(), c.inEndingFrame) << variantName(c.variant) << " from " << c.clock;
        world().time().timeScale = 0;
        frames(3);
        world().time().timeScale = 1;
        EXPECT_EQ(game.timeTX->text(), c.afterwards) << variantName(c.variant) << " from " << c.clock;
        world().destroyImmediate(game.object());
    }
}

TEST_F(RoundFrameTest, ATimePrefixGoesBeforeTheRoundedSeconds) {
    auto& game = build<ChoiceRound>(59.6f);
    game.prefix = "시간 : ";
    frames(1);
    EXPECT_EQ(game.timeTX->text(), "시간 : 60");
}

TEST_F(RoundFrameTest, TheBestScoreIsKeptUnderNameAndLevelInThePreferenceFile) {
    auto& game = build<QuizRound>(0.01f, 120, 1);
    frames(1);
    ASSERT_TRUE(game.isGameOver);
    SqlitePreferenceStore reopened(hw_.dataDir / "preferences.sqlite");
    EXPECT_EQ(reopened.getInt("Antonym1"), 120);
    EXPECT_FALSE(reopened.hasKey("Antonym2"));
    EXPECT_FALSE(reopened.hasKey("Antonym"));
}

TEST_F(RoundFrameTest, ThePopupCountsTheFinalScoreUpFromTheEndingFrameOn) {
    auto& game = build<QuizRound>(0.01f, 95);
    std::vector<std::string> drawn;
    world().setDrawer([&](World&) { drawn.push_back(popupOf(game).resultText->text()); });
    frames(11);
    EXPECT_THAT(drawn, ElementsAre("0", "10", "20", "30", "40", "50", "60", "70", "80", "95", "95"));
}

TEST_F(RoundFrameTest, PointsAfterTheEndReachNeitherTheLabelNorThePopup) {
    for (RoundVariant v : {RoundVariant::Quiz, RoundVariant::Choice}) {
        RoundGame& game = build(v, 0.01f, 90);
        frames(1);
        game.score += 30;  // a right-answer step that was still running
        frames(5);
        EXPECT_EQ(game.scoreTX->text(), "점수 : 90");
        EXPECT_EQ(popupOf(game).score, 90);
        world().destroyImmediate(game.object());
    }
}

TEST_F(RoundFrameTest, QuizVariantSwitchesTheAnswersOffEveryFrameAfterTheEnd) {
    auto& game = build<QuizRound>(0.01f);
    frames(1);
    ASSERT_TRUE(game.isGameOver);
    EXPECT_EQ(enabled(game), kAllOn) << "the buttons are switched off from the next frame on";
    game.startRoutine(reenableAfter(0.05f, game.btns));
    frames(1);
    EXPECT_EQ(enabled(game), kAllOff);
    frames(2);
    EXPECT_EQ(enabled(game), kAllOn) << "the late step has switched them back on after this frame's update";
    frames(1);
    EXPECT_EQ(enabled(game), kAllOff) << "overruled at the next frame";
    EXPECT_TRUE(game.journal.empty()) << "the quiz variant neither calls btnsOnOff nor any hook";
}

TEST_F(RoundFrameTest, ChoiceVariantSwitchesTheButtonsOffOnceInTheEndingFrame) {
    auto& game = build<ChoiceRound>(1.7f);
    world().frame(1.0f);
    world().frame(1.0f);
    EXPECT_EQ(enabled(game), kAllOff);
    game.startRoutine(reenableAfter(0.05f, game.btns));
    frames(30);
    EXPECT_EQ(enabled(game), kAllOn) << "nothing switches them off again";
    // The question clock runs after the labels and before the end test, and stops with the round.
    EXPECT_THAT(game.journal, ElementsAre("questionClock [1]", "questionClock [0]", "btnsOnOff(false)"));
}

TEST_F(RoundFrameTest, TouchVariantRunsItsStepsInOrderAndOnlyLabelsAndTapsAfterTheEnd) {
    auto& game = build<TouchRound>(0.6f);
    world().frame(0.5f);
    world().frame(0.5f);
    world().frame(0.5f);
    EXPECT_THAT(game.journal, ElementsAre("gameLabels [1]", "taps [1]", "timers [1]",                  //
                                          "gameLabels [0]", "taps [0]", "timers [0]",                  //
                                          "cleanUp [0, over, popup]",                                  //
                                          "gameLabels [0, over, popup]", "taps [0, over, popup]"));
}

TEST_F(RoundFrameTest, TouchVariantShowsTheScoreBeforeTapsAndNeverLetsItGoNegative) {
    auto& game = build<TouchRound>(kRoundTime, 100);
    game.pointsFromTaps = -150;  // three obstacles
    frames(1);
    EXPECT_EQ(game.scoreTX->text(), "점수 : 100") << "the label was written before this frame's taps";
    EXPECT_EQ(game.score, 0);
    frames(1);
    EXPECT_EQ(game.scoreTX->text(), "점수 : 0");

    game.pointsFromTaps = 50;
    frames(2);
    EXPECT_EQ(game.scoreTX->text(), "점수 : 50");
}

TEST_F(RoundFrameTest, BeginRoundStartsAFreshRoundAfterAnEndedOne) {
    auto& game = build<ChoiceRound>(0.01f, 70);
    frames(1);
    ASSERT_TRUE(game.isGameOver);
    game.beginRound();
    frames(1);
    EXPECT_FALSE(game.isGameOver);
    EXPECT_EQ(game.score, 0);
    EXPECT_FLOAT_EQ(game.playtime, kRoundTime - test::kFrame);
    EXPECT_EQ(game.scoreTX->text(), "점수 : 0");
}

}  // namespace
}  // namespace sb
