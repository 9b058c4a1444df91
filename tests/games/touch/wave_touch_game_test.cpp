#include "games/touch/fruit_touch.hpp"
#include "games/touch/wave_pictures.hpp"
#include "games/touch/wave_touch_game.hpp"
#include "games/touch/wave_touch_screen.hpp"
#include "platform/camera.hpp"
#include "services/comfort_settings.hpp"
#include "services/game_popup_mgr.hpp"
#include "support/game_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

struct Placed {
    float x, y;
};

// Draws past the script come from a seeded source. A scripted wave draws, for each target, its
// depth (an integer from -409 to -390), its template, its drift along x and y (reals in
// [-1.1, 1.1], drawn as it is created) and its place x and y; then for each obstacle the same
// without the depth.
class WaveRound : public test::GameScreenTest {
protected:
    WaveRound() : GameScreenTest(3) {
        for (const WavePictures& kind :
             {kFruitPictures, kFruitObstaclePictures, kInsectPictures, kInsectObstaclePictures})
            for (int i = 1; i <= kind.count; ++i) resources->pictures.insert(kind.folder + std::to_string(i));
    }

    void openFruit(int level = 1) { open(&buildFruitScreen, level); }
    TouchWaveGame& game() { return dynamic_cast<TouchWaveGame&>(*screen_.game.get()); }
    Object& stage() { return game().object(); }

    // The next wave still and where the test wants it: targets at depth -400.
    void scriptStillWave(const std::vector<Placed>& targets, const std::vector<Placed>& obstacles) {
        for (const Placed& p : targets) random->then(-400).then(0).then(0).then(0).then(p.x).then(p.y);
        for (const Placed& p : obstacles) random->then(0).then(0).then(0).then(p.x).then(p.y);
    }
    void waitForWave() { frames(7); }

    std::vector<Object*> tagged(const std::string& tag) {
        std::vector<Object*> found;
        for (auto& c : stage().children())
            if (c->alive() && c->tag() == tag) found.push_back(c.get());
        return found;
    }
    void tapAt(Vec2 canvasPoint) {
        world().input().queue({InputEvent::Kind::PointerDown, canvasPoint, ""});
        world().input().queue({InputEvent::Kind::PointerUp, canvasPoint, ""});
        world().frame(test::kFrame);
    }
    void tap(Object& o) { tapAt(*shownAt(world(), o)); }
    // The labels are written before the frame's taps: one more frame shows them.
    std::string scoreLabel() {
        world().frame(test::kFrame);
        return game().scoreTX->text();
    }
};

TEST(WaveSizes, GrowEveryThreeWavesUpToSevenAndStopAtTwoHundred) {
    const struct {
        int round;
        WaveSize size;
    } cases[] = {{1, {2, 3}},  {3, {2, 3}},  {4, {3, 4}},   {7, {4, 5}},   {10, {5, 6}},
                 {15, {6, 7}}, {16, {7, 7}}, {199, {7, 7}}, {200, {0, 0}}, {5000, {0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(waveSize(c.round), c.size) << "wave " << c.round;
}

TEST_F(WaveRound, TheFirstWaveComesATenthOfASecondAfterTheStartWithTwoTargetsAndThreeObstacles) {
    openFruit();
    frames(5);
    EXPECT_TRUE(tagged("Fruit").empty());
    frames(2);
    EXPECT_EQ(tagged("Fruit").size(), 2u);
    EXPECT_EQ(tagged("Obstacle").size(), 3u);
    EXPECT_EQ(game().curRound, 1);
    EXPECT_EQ(game().fruitCounter->text(), "2");
    for (Object* t : tagged("Fruit")) {
        EXPECT_EQ(t->name(), "Target");
        EXPECT_EQ(t->transform().localScale.x, 60);
        EXPECT_GE(t->transform().localPosition.z, -409);
        EXPECT_LE(t->transform().localPosition.z, -390);
    }
    for (Object* o : tagged("Obstacle")) EXPECT_EQ(o->transform().localPosition.z, -385);
}

TEST_F(WaveRound, ClearingAWaveBringsTheNextAndTheFourthIsLarger) {
    openFruit();
    waitForWave();
    for (int wave = 1; wave <= 3; ++wave) {
        ASSERT_EQ(game().curRound, wave);
        ASSERT_EQ(tagged("Fruit").size(), 2u) << "wave " << wave;
        const std::vector<Object*> obstacles = tagged("Obstacle");
        for (Object* target : tagged("Fruit")) tap(*target);
        EXPECT_EQ(game().FruitCounter, 0);
        EXPECT_EQ(game().curRound, wave + 1) << "the last target's tap starts the next wave";
        frames(1);
        for (Object* o : obstacles) EXPECT_FALSE(o->alive()) << "the last wave's obstacles go at once";
        waitForWave();
    }
    EXPECT_EQ(tagged("Fruit").size(), 3u);
    EXPECT_EQ(tagged("Obstacle").size(), 4u);
    EXPECT_EQ(game().fruitCounter->text(), "3");
    EXPECT_EQ(scoreLabel(), "점수 : 300");
}

TEST_F(WaveRound, AnObstacleCostsFiftyButTheScoreNeverGoesBelowZero) {
    scriptStillWave({{-300, -600}, {300, -600}}, {{-300, 400}, {0, 400}, {300, 400}});
    openFruit();
    waitForWave();
    Object& obstacle = *tagged("Obstacle")[0];
    tap(obstacle);
    EXPECT_EQ(scoreLabel(), "점수 : 0");
    tap(*tagged("Fruit")[0]);
    EXPECT_EQ(scoreLabel(), "점수 : 50");
    tap(obstacle);
    EXPECT_EQ(scoreLabel(), "점수 : 0");
    tap(obstacle);
    EXPECT_EQ(game().score, 0) << "raised to 0 in the frame of the tap";
    EXPECT_EQ(scoreLabel(), "점수 : 0");
    EXPECT_TRUE(obstacle.alive()) << "an obstacle stays";
    EXPECT_EQ(stage().child("textEffectMinus")->getComponentInChildren<Text>()->text(), "-50");
}

TEST_F(WaveRound, ATappedTargetScoresOnceHoweverQuicklyItIsTappedAgain) {
    // The second target sits in front of an obstacle: a second tap must not reach the obstacle.
    scriptStillWave({{-300, -600}, {300, 0}}, {{300, 0}, {-300, 400}, {0, 400}});
    openFruit();
    waitForWave();
    Object* target = nullptr;
    for (Object* t : tagged("Fruit"))
        if (t->transform().localPosition.x > 0) target = t;
    ASSERT_NE(target, nullptr);
    const Vec2 at = *shownAt(world(), *target);
    tapAt(at);
    tapAt(at);
    tapAt(at);
    EXPECT_EQ(game().score, 50);
    EXPECT_EQ(game().FruitCounter, 1);
    frames(6);
    EXPECT_FALSE(target->alive()) << "gone 0.1 s after its tap";
    tapAt(at);
    EXPECT_EQ(game().score, 0) << "now the obstacle behind it is what the tap reaches";
}

TEST_F(WaveRound, ATapWhileTheNextWaveIsComingDoesNotBringASecondOne) {
    scriptStillWave({{-300, -600}, {300, -600}}, {{-300, 400}, {0, 400}, {300, 400}});
    openFruit();
    waitForWave();
    for (Object* target : tagged("Fruit")) tap(*target);
    tapAt({540, 1500});
    tapAt({540, 1500});
    waitForWave();
    EXPECT_EQ(game().curRound, 2);
    EXPECT_EQ(tagged("Fruit").size(), 2u);
    EXPECT_EQ(game().FruitCounter, 2);
}

TEST_F(WaveRound, TapsOnlyCountWhereThePlayAreaIsOnTop) {
    scriptStillWave({{-300, -600}, {300, -600}}, {{-300, 400}, {0, 400}, {300, 400}});
    openFruit();
    waitForWave();
    game().gamePopUp->setActive(true);
    tap(*tagged("Fruit")[0]);
    EXPECT_EQ(game().score, 0) << "a popup over the play area takes the tap";
    game().gamePopUp->setActive(false);
    tap(*tagged("Fruit")[0]);
    EXPECT_EQ(game().score, 50);
}

TEST_F(WaveRound, NothingScoresAfterTheEndAndEveryObjectGoes) {
    scriptStillWave({{-300, -600}, {300, -600}}, {{-300, 400}, {0, 400}, {300, 400}});
    openFruit(2);
    waitForWave();
    tap(*tagged("Fruit")[0]);
    const Vec2 second = *shownAt(world(), *tagged("Fruit")[0]);
    seconds(60);
    ASSERT_TRUE(game().isGameOver);
    EXPECT_TRUE(tagged("Fruit").empty());
    EXPECT_TRUE(tagged("Obstacle").empty());
    auto& popup = *game().gamePopUp->getComponent<GamePopUpMgr>();
    EXPECT_EQ(popup.score, 50);
    EXPECT_EQ(popup.gameName, "Fruit2");
    tapAt(second);
    EXPECT_EQ(game().score, 50);
    EXPECT_EQ(game().curRound, 1) << "and no wave comes after the end";
    frames(10);
    EXPECT_EQ(game().timeTX->text(), "0");
    EXPECT_EQ(game().scoreTX->text(), "점수 : 50");
}

TEST_F(WaveRound, AWaveThatTheLastTapOfTheRoundSetComingNeverArrives) {
    scriptStillWave({{-300, -600}, {300, -600}}, {{-300, 400}, {0, 400}, {300, 400}});
    openFruit();
    waitForWave();
    tap(*tagged("Fruit")[0]);
    seconds(60 - 0.2f);
    ASSERT_FALSE(game().isGameOver);
    tap(*tagged("Fruit")[0]);
    ASSERT_EQ(game().FruitCounter, 0) << "the next wave is on its way";
    seconds(1);
    ASSERT_TRUE(game().isGameOver);
    EXPECT_TRUE(tagged("Fruit").empty());
    EXPECT_TRUE(tagged("Obstacle").empty());
    EXPECT_EQ(game().gamePopUp->getComponent<GamePopUpMgr>()->score, 100);
}

// The insect game is the same round with its own names, scales and best scores.
// The how-to card follows the game time, and without a clock a tap counts one, as the score counts
// the targets tapped.
TEST_F(WaveRound, TheGameTimeSetsTheCardsLengthAndWithoutAClockATapCountsOne) {
    const struct {
        int pace;
        const char* rules;
    } cases[] = {
        {0, "한 판은 1분 동안 해요.\n과일을 누르면 50점을 얻어요.\n다른 것을 누르면 50점이 줄어요.\n과일을 모두 누르면 더 많이 나와요."},
        {1, "한 판은 2분 동안 해요.\n과일을 누르면 50점을 얻어요.\n다른 것을 누르면 50점이 줄어요.\n과일을 모두 누르면 더 많이 나와요."},
        {2, "시간 제한 없이 해요.\n다 하시면 '마치기'를 누르세요.\n과일을 누르면 1점을 얻어요.\n다른 것을 누르면 1점이 줄어요.\n"
            "과일을 모두 누르면 더 많이 나와요."},
    };
    for (const auto& c : cases) {
        writeComfort(world().preferences(), comfort::gamePace, c.pace);
        openFruit();
        EXPECT_EQ(game().roundRules(), c.rules) << "pace " << c.pace;
    }
    waitForWave();
    tap(*tagged("Fruit")[0]);
    EXPECT_EQ(scoreLabel(), "점수 : 1");
    EXPECT_EQ(stage().child("textEffect")->getComponentInChildren<Text>()->text(), "+1");
}

TEST_F(WaveRound, AMissingPictureShowsTheNoticeInsteadOfAnEmptyPlayArea) {
    // An obstacle's picture: every picture a wave can draw is needed, not only the targets'.
    ASSERT_EQ(resources->pictures.erase(std::string(kFruitObstaclePictures.folder) + "3"), 1u);
    openFruit();
    EXPECT_TRUE(screen_.view.loadFailPopUp->activeSelf());
    EXPECT_TRUE(game().questionFailed());
    waitForWave();
    EXPECT_TRUE(tagged("Fruit").empty()) << "no wave comes";
}

TEST_F(WaveRound, TheInsectGameKeepsItsOwnBestScorePerLevel) {
    for (int level : {1, 2}) {
        open(&buildInsectScreen, level);
        waitForWave();
        ASSERT_EQ(stage().name(), "Game_Insect");
        EXPECT_EQ(tagged("Fruit")[0]->transform().localScale.x, 58);
        EXPECT_EQ(tagged("Obstacle")[0]->transform().localScale.x, 40);
        tap(*tagged("Fruit")[0]);
        seconds(61);
        EXPECT_EQ(game().gamePopUp->getComponent<GamePopUpMgr>()->gameName, "Insect" + std::to_string(level));
        EXPECT_EQ(world().preferences().getInt("Insect" + std::to_string(level)), 50);
        world().destroyImmediate(screen_.view.panel->parent() ? *screen_.view.panel->parent() : *screen_.view.panel);
    }
}

// The per-object handlers, for a screen that binds them: a target scores once, an obstacle at
// every tap, and nothing once the round is over.
TEST_F(WaveRound, TheObjectsOwnTapHandlersKeepTheSameRules) {
    scriptStillWave({{-300, -600}, {300, -600}}, {{-300, 400}, {0, 400}, {300, 400}});
    openFruit();
    waitForWave();
    auto& target = *tagged("Fruit")[0]->getComponent<FruitTouch>();
    auto& obstacle = *tagged("Obstacle")[0]->getComponent<FruitTouch>();
    EXPECT_EQ(target.FruitGameMgr.get(), &game());
    target.MakeEffect();
    target.MakeEffect();
    EXPECT_EQ(game().score, 50);
    EXPECT_EQ(game().FruitCounter, 2) << "the handler does not count the wave down";
    obstacle.MakeEffect();
    obstacle.MakeEffect();
    EXPECT_EQ(game().score, -50) << "raised to 0 by the round's next frame";
    frames(1);
    EXPECT_EQ(game().score, 0);
    game().isGameOver = true;
    auto& other = *tagged("Fruit")[0]->getComponent<FruitTouch>();
    other.MakeEffect();
    EXPECT_EQ(game().score, 0);
}

}  // namespace
}  // namespace sb
