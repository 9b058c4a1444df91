#pragma once
#include "platform/geometry.hpp"
#include "platform/routine.hpp"
#include "platform/world.hpp"
#include "services/round_frame.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace sb {

// Where a wave is scattered, in the game object's own units: x and y ranges, and the depths of
// targets (drawn whole) and of obstacles, which lie behind every target.
namespace wave_field {
inline constexpr float kLeft = -400, kRight = 360, kBottom = -850, kTop = 550;
inline constexpr std::int32_t kTargetDepthFrom = -390, kTargetDepthTo = -410;  // -390 to -409
inline constexpr float kNearestTarget = -409, kObstacleDepth = -385;
}  // namespace wave_field

// How many targets and obstacles a wave spawns, by its number: 2 and 3 in waves 1 to 3, one
// more of each every three waves up to 7 and 7 from wave 16, none from wave 200.
struct WaveSize {
    int targets = 0, obstacles = 0;
    bool operator==(const WaveSize&) const = default;
};
WaveSize waveSize(std::int32_t round);

// The fruit and insect games: waves of drifting targets (tagged "Fruit") and obstacles
// (tagged "Obstacle") in a 3-D play area under the game's own object, tapped through a ray
// from the main camera. A target scores 50 and leaves, an obstacle costs 50 and stays; the
// last target of a wave brings the next, larger one. The round is the touch round of 60 s.
// A tapped target loses its tag at once, so no second tap, however quick, scores it again;
// taps count only where the play area is on top, and nothing counts after the end.
class TouchWaveGame : public RoundGame {
public:
    std::int32_t addScore = 50;  // set by the level choice; the steps are always 50
    std::int32_t FruitCounter = 3;  // targets of this wave not yet tapped
    Ref<Text> fruitCounter;
    float RanZ = 0;     // depth of the target spawned last
    float scaleF = 60;  // uniform scale of a spawned target
    float scaleO = 50;  // and of an obstacle
    float coolTime = 0;  // seconds the round has run since GameBack
    float SpawnCount = 4;  // set by the level choice; not read
    std::vector<Template> Fruits;     // target templates, each tagged "Fruit"
    std::vector<Template> Obstacles;  // obstacle templates, each tagged "Obstacle"
    std::vector<std::string> pictureNames;  // every picture the templates draw: none may be missing
    Template textEffect, textEffectMinus;  // the "+50" and "-50" effects, with a Text
    std::vector<Ref<Object>> instFruits, instObs;
    std::int32_t curRound = 1;

    void awake() override;
    // Each showing starts a fresh round; the start popup holds the clock until the user starts.
    void onEnable() override { ResetGame(); }
    // A fresh round at the level set: the level choice (by lv), then StartGame.
    void ResetGame();
    void GameEasy();
    void GameHard();
    void StartGame();
    virtual void GameBack();
    // One wave: the obstacles left from the last one go, and 0.1 s later the next wave comes.
    Routine FruitInst();

    // The effect spawned for a tap: under the game's object at WORLDPOINT, showing TEXT.
    Object& spawnEffect(const Template& effect, const std::string& text, Vec3 worldPoint);

    std::string roundRules() const override;

protected:
    RoundVariant variant() const override { return RoundVariant::Touch; }
    std::int32_t pointsPerRightAnswer() const override { return kStep; }
    void writeGameLabels() override;
    void runUntimedWork() override;
    void advanceTimers(float deltaTime) override { coolTime += deltaTime; }
    void cleanUpRound() override;
    // What the targets are, for the how-to card: "과일", "곤충".
    virtual const char* targetWord() const = 0;

private:
    static constexpr std::int32_t kStep = 50;
    // A tap's points: kStep, or one a target in a round without a clock (its score counts them).
    std::int32_t tapStep() const { return timed() ? kStep : 1; }
    void tap(Vec2 canvasPoint);
    void spawnTarget(int count);
    void spawnObstacle();
    void destroyAll();
    bool waveComing_ = false;
};

class GameFruit : public TouchWaveGame {
public:
    // Also sets the clock back to the round time.
    void GameBack() override;

protected:
    std::string bestScoreName() const override { return "Fruit"; }
    const char* targetWord() const override { return "과일"; }
};

class GameInsect : public TouchWaveGame {
protected:
    std::string bestScoreName() const override { return "Insect"; }
    const char* targetWord() const override { return "곤충"; }
};

}  // namespace sb
