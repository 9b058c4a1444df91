#include "games/touch/bandi_object.hpp"
#include "games/touch/bandi_screen.hpp"
#include "games/touch/game_sc6.hpp"
#include "platform/camera.hpp"
#include "services/comfort_settings.hpp"
#include "services/game_popup_mgr.hpp"
#include "services/ui_builders.hpp"
#include "support/game_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

// Draws past a test's script come from a seeded source. A pop-up draws, in this order: at the
// hard level its kind in [0, 2) (1 a bat), then x in [-400, 400] and y in [-800, 600].
class BandiRound : public test::GameScreenTest {
protected:
    BandiRound() : GameScreenTest(5) {
        resources->pictures = {GameSC6::kTargetPicture, GameSC6::kDecoyPicture};
    }
    void open(int level) { GameScreenTest::open(&buildBandiScreen, level); }
    Object& area() { return *board().child("playSpace")->child("playArea"); }
    GameSC6& game() { return *area().getComponent<GameSC6>(); }
    std::vector<Object*> popUps() {
        std::vector<Object*> found;
        for (auto& c : area().children())
            if (c->alive() && c->getComponent<BandiObject>()) found.push_back(c.get());
        return found;
    }
    Object* effect() {
        for (auto& c : area().children())
            if (c->alive() && c->name().rfind("textEffect", 0) == 0) return c.get();
        return nullptr;
    }
    // Where the main camera shows the centre of O, moved by OFFSET canvas pixels.
    Vec2 drawnAt(Object& o, Vec2 offset = {}) {
        const Vec2 centre = Camera::main(world())->project(o.worldPosition())->screenPoint;
        return {centre.x + offset.x, centre.y + offset.y};
    }
    // How wide O shows on the canvas.
    float drawnWidth(Object& o) {
        return o.transform().size.x * o.worldScale().x *
               Camera::main(world())->project(o.worldPosition())->unitsToCanvas;
    }
    void tap(Vec2 at) {
        world().input().queue({InputEvent::Kind::PointerDown, at});
        world().input().queue({InputEvent::Kind::PointerUp, at});
        frames(1);
    }
    // Runs frames of DT until the first pop-up shows; false if none comes within a round.
    bool untilPopUp(float dt = test::kFrame) {
        for (int i = 0; i < 100 / dt && popUps().empty(); ++i) frames(1, dt);
        return !popUps().empty();
    }
};

struct IntervalCase {
    int level;
    std::vector<double> script;  // the first pop-up's draws
    int quietFrames;             // half-second frames that leave coolTime at the interval exactly
    const char* name;
    float life;
    Vec3 at;
};

void PrintTo(const IntervalCase& c, std::ostream* os) { *os << "level " << c.level << " " << c.name; }

class BandiIntervals : public BandiRound, public ::testing::WithParamInterface<IntervalCase> {};

// Half-second frames add up exactly, so the frame on which coolTime reaches the interval is known.
TEST_P(BandiIntervals, APopUpComesOnceTheIntervalIsExceededAndLeavesAfterItsLife) {
    const IntervalCase& c = GetParam();
    for (double v : c.script) random->then(v);
    open(c.level);
    frames(c.quietFrames, 0.5f);
    EXPECT_TRUE(popUps().empty()) << "reaching the interval is not enough";
    frames(1, 0.5f);
    ASSERT_EQ(popUps().size(), 1u);
    Object& first = *popUps()[0];
    EXPECT_EQ(first.name(), c.name);
    EXPECT_EQ(first.getComponent<BandiObject>()->distTime, c.life);
    EXPECT_EQ(first.transform().localPosition, c.at);
    EXPECT_EQ(game().coolTime, 0) << "the excess of the frame is dropped";
    EXPECT_EQ(game().realtarget.get(), &first);

    Ref<Object> kept(&first);
    frames(static_cast<int>(c.life / 0.5f) - 1, 0.5f);
    EXPECT_TRUE(kept) << "still there half a second before its time is up";
    frames(2, 0.5f);
    EXPECT_FALSE(kept) << "gone once its time is up";
    // The count restarted on the pop-up's frame: the next comes the same number of frames later.
    const int sinceFirst = static_cast<int>(c.life / 0.5f) + 1;
    frames(c.quietFrames - sinceFirst, 0.5f);
    EXPECT_TRUE(popUps().empty());
    frames(1, 0.5f);
    EXPECT_EQ(popUps().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, BandiIntervals,
                         ::testing::Values(IntervalCase{1, {-400, 600}, 8, "Target", 3, {-400, 600, 0}},
                                           IntervalCase{2, {0, 400, -800}, 5, "Target", 1.5f, {400, -800, 0}},
                                           IntervalCase{2, {1, 0, 0}, 5, "TargetBat", 1.5f, {0, 0, 0}}));

class BandiLevels : public BandiRound, public ::testing::WithParamInterface<int> {};

// Three hard rounds give over a hundred pop-ups; easy ones never show a bat.
TEST_P(BandiLevels, OnePopUpAtATimeAndAboutHalfAreBatsAtTheHardLevel) {
    open(GetParam());
    int fireflies = 0, bats = 0;
    std::size_t most = 0;
    Object* last = nullptr;
    for (int round = 0; round < 3; ++round) {
        if (round) game().ResetGame();
        while (!game().isGameOver) {
            frames(1);
            most = std::max(most, popUps().size());
            Object* now = game().realtarget.get();
            if (now && now != last) (now->name() == "TargetBat" ? bats : fireflies) += 1;
            last = now;
        }
    }
    EXPECT_EQ(most, 1u);
    if (GetParam() == 1) {
        EXPECT_EQ(bats, 0);
        EXPECT_EQ(fireflies, 3 * 22) << "one every 4 s over 90 s";
    } else {
        EXPECT_EQ(fireflies + bats, 3 * 35) << "one every 2.5 s over 90 s";
        EXPECT_GT(bats, 35);
        EXPECT_GT(fireflies, 35);
    }
}

INSTANTIATE_TEST_SUITE_P(Level, BandiLevels, ::testing::Values(1, 2));

struct TapCase {
    const char* name;
    int level;
    double kind;  // the hard level's draw: 1 a bat, 0 a firefly
    std::int32_t scoreBefore;
    std::int32_t scoreAfter;
    const char* effectText;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class BandiTaps : public BandiRound, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BandiTaps, ATapMovesTheScoreByTheLevelsStepOnceAndNeverBelowZero) {
    const TapCase& c = GetParam();
    if (c.level == 2) random->then(c.kind);
    open(c.level);
    ASSERT_TRUE(untilPopUp());
    Ref<Object> shown(popUps()[0]);
    game().score = c.scoreBefore;
    const Vec2 at = drawnAt(*shown);
    tap(at);
    tap(at);  // a double tap, within the 0.1 s the caught pop-up lingers
    EXPECT_EQ(game().score, c.scoreAfter);
    ASSERT_NE(effect(), nullptr);
    EXPECT_EQ(effect()->getComponentInChildren<Text>()->text(), c.effectText);
    EXPECT_EQ(effect()->transform().localPosition.x, shown->transform().localPosition.x) << "where it was caught";
    seconds(0.1f);
    EXPECT_FALSE(shown) << "a caught pop-up goes 0.1 s after the tap";
    tap(at);
    EXPECT_EQ(game().score, c.scoreAfter);
    seconds(1.1f);
    EXPECT_EQ(effect(), nullptr) << "the points float away after a second";
}

INSTANTIATE_TEST_SUITE_P(
    Taps, BandiTaps,
    ::testing::Values(TapCase{"EasyFirefly", 1, 0, 0, 30, "+30"}, TapCase{"HardFirefly", 2, 0, 100, 150, "+50"},
                      TapCase{"HardBat", 2, 1, 120, 70, "-50"}, TapCase{"BatBelowZeroHeldAtZero", 2, 1, 20, 0, "-50"},
                      TapCase{"BatAtZero", 2, 1, 0, 0, "-50"}),
    [](const auto& info) { return std::string(info.param.name); });

// The picture is 216 px across as drawn; a finger a few pixels past its edge still catches it,
// one well past it does not.
TEST_F(BandiRound, ATapJustOffThePicturesEdgeCountsAndOneFurtherOffDoesNot) {
    open(1);
    ASSERT_TRUE(untilPopUp());
    Object& shown = *popUps()[0];
    const float edge = drawnWidth(*shown.child("picture")) / 2;
    EXPECT_GE(edge * 2, 180) << "big enough for a fingertip";
    tap(drawnAt(shown, {edge + 40, 0}));
    EXPECT_EQ(game().score, 0);
    tap(drawnAt(shown, {0, edge + 8}));
    EXPECT_EQ(game().score, 30);
}

// A box opened over a running round (a question, say) takes the tap; the firefly under it stays.
TEST_F(BandiRound, ABoxDrawnOverThePlayAreaTakesTheTap) {
    open(1);
    ASSERT_TRUE(untilPopUp());
    Ref<Object> shown(popUps()[0]);
    Object& box = ui::panel(world(), panel(), "box", {0, 0, 1080, 1920}, ui::colors::dim);
    tap(drawnAt(*shown));
    EXPECT_EQ(game().score, 0);
    box.setActive(false);
    tap(drawnAt(*shown));
    EXPECT_EQ(game().score, 30);
}

TEST_F(BandiRound, TheRoundEndsAfterNinetySecondsWithTheResultAndTheBestScore) {
    open(1);
    EXPECT_EQ(game().playtime, 90);
    ASSERT_TRUE(untilPopUp());
    tap(drawnAt(*popUps()[0]));
    frames(1);
    EXPECT_EQ(screen_.view.timeTX->text(), "시간 : 86");
    EXPECT_EQ(screen_.view.scoreTX->text(), "점수 : 30");
    while (!game().isGameOver) frames(1);
    auto* popup = screen_.view.gamePopUp->getComponent<GamePopUpMgr>();
    EXPECT_TRUE(screen_.view.gamePopUp->activeSelf());
    EXPECT_EQ(popup->gameName, "Bandi1");
    EXPECT_EQ(popup->score, 30);
    EXPECT_EQ(world().preferences().getInt("Bandi1"), 30);
    frames(1);
    EXPECT_EQ(screen_.view.timeTX->text(), "시간 : 0");
    // The pop-up of the last seconds stays until its time is up, but a tap no longer scores.
    ASSERT_EQ(popUps().size(), 1u);
    tap(drawnAt(*popUps()[0]));
    EXPECT_EQ(game().score, 30);
}

TEST_F(BandiRound, TheHardLevelKeepsItsBestUnderItsOwnKey) {
    random->then(0);
    open(2);
    ASSERT_TRUE(untilPopUp());
    tap(drawnAt(*popUps()[0]));
    while (!game().isGameOver) frames(1);
    EXPECT_EQ(screen_.view.gamePopUp->getComponent<GamePopUpMgr>()->gameName, "Bandi2");
    EXPECT_EQ(world().preferences().getInt("Bandi2"), 50);
    EXPECT_EQ(world().preferences().getInt("Bandi1"), 0);
}

// The card that says fireflies are coming waits in game time: it stays while the start popup
// holds time still, goes two seconds into the round, and comes again with the next round.
TEST_F(BandiRound, EachRoundBeginsWithTheReadyCardUntilShortlyBeforeTheFirstFirefly) {
    auto cardShown = [&] {
        Object* card = area().child("readyIllu");
        return card && card->child("MainIllu")->activeSelf() && card->child("backgro")->activeSelf();
    };
    world().time().timeScale = 0;
    open(1);
    seconds(5);
    EXPECT_TRUE(cardShown()) << "time stands still";
    world().time().timeScale = 1;
    seconds(1.9f);
    EXPECT_TRUE(cardShown());
    seconds(0.2f);
    EXPECT_FALSE(cardShown());
    EXPECT_TRUE(popUps().empty()) << "it goes before the first firefly comes";
    game().ResetGame();
    frames(1);
    EXPECT_TRUE(cardShown());
}

TEST_F(BandiRound, GameBackTakesTheLastPopUpAndTheScoreButNotTheClock) {
    open(1);
    ASSERT_TRUE(untilPopUp());
    game().score = 60;
    const float clock = game().playtime;
    game().GameBack();
    frames(1, 0);
    EXPECT_TRUE(popUps().empty());
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(game().coolTime, 0);
    EXPECT_EQ(game().playtime, clock);
}

struct RulesCase {
    int pace;  // 0 the normal length, 1 twice as long, 2 no clock
    int level;
    const char* rules;
};

class BandiRules : public BandiRound, public ::testing::WithParamInterface<RulesCase> {};

TEST_P(BandiRules, TheHowToCardSaysHowLongARoundLastsAndWhatATapGivesOrCosts) {
    const RulesCase& c = GetParam();
    writeComfort(world().preferences(), comfort::gamePace, c.pace);
    open(c.level);
    EXPECT_EQ(game().roundRules(), c.rules);
}

INSTANTIATE_TEST_SUITE_P(
    Paces, BandiRules,
    ::testing::Values(RulesCase{0, 1, "한 판은 1분 30초 동안 해요.\n반디를 누르면 30점을 얻어요."},
                      RulesCase{0, 2, "한 판은 1분 30초 동안 해요.\n반디를 누르면 50점을 얻어요.\n박쥐를 누르면 50점이 줄어요."},
                      RulesCase{1, 1, "한 판은 3분 동안 해요.\n반디를 누르면 30점을 얻어요."},
                      RulesCase{2, 2, "시간 제한 없이 해요.\n다 하시면 '마치기'를 누르세요.\n반디를 누르면 1점을 얻어요.\n"
                                      "박쥐를 누르면 1점이 줄어요."}));

// Without a clock the score counts the fireflies caught, and "마치기" ends the round.
TEST_F(BandiRound, AnUntimedRoundCountsFirefliesUntilFinishIsPressed) {
    writeComfort(world().preferences(), comfort::gamePace, 2);
    random->then(0);
    open(2);
    ASSERT_TRUE(untilPopUp());
    tap(drawnAt(*popUps()[0]));
    EXPECT_EQ(game().score, 1);
    EXPECT_EQ(effect()->getComponentInChildren<Text>()->text(), "+1");
    seconds(200);
    EXPECT_FALSE(game().isGameOver) << "no clock runs out";
    ASSERT_TRUE(press(*screen_.view.finishBtn));
    EXPECT_TRUE(game().isGameOver);
    EXPECT_EQ(screen_.view.gamePopUp->getComponent<GamePopUpMgr>()->gameName, "Bandi2" + paceSuffix(Pace::Untimed));
}

struct MissingCase {
    int level;
    const char* missing;
    bool playable;
};

class BandiPictures : public BandiRound, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(BandiPictures, AMissingPictureShowsTheNoticeInsteadOfAnEmptySky) {
    const MissingCase& c = GetParam();
    resources->pictures.erase(c.missing);
    open(c.level);
    EXPECT_EQ(screen_.view.loadFailPopUp->activeSelf(), !c.playable);
    EXPECT_EQ(game().questionFailed(), !c.playable);
    seconds(5);
    EXPECT_EQ(popUps().empty(), !c.playable);
}

INSTANTIATE_TEST_SUITE_P(Levels, BandiPictures,
                         ::testing::Values(MissingCase{1, GameSC6::kTargetPicture, false},
                                           MissingCase{1, GameSC6::kDecoyPicture, true},
                                           MissingCase{2, GameSC6::kDecoyPicture, false}));

}  // namespace
}  // namespace sb
