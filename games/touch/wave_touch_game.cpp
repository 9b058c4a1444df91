/*
 * Runs rounds made of waves, where clearing one wave brings the next. ResetGame sets the level,
 * checks the pictures and calls StartGame, which clears the field and starts the FruitInst
 * routine. That routine spawns targets and obstacles, and tap scores hits and counts FruitCounter
 * down; at 0 it starts FruitInst again. The flag waveComing_ spans the gap between the two, when
 * the counter is still 0 but the new wave is not there yet.
 */
#include "games/touch/wave_touch_game.hpp"

#include "games/touch/touch_tap.hpp"
#include "platform/pictures.hpp"

namespace sb {
namespace {

using namespace wave_field;

void destroyEach(std::vector<Ref<Object>>& objects) {
    // Objects that are already gone read as null and are skipped.
    for (auto& o : objects)
        if (Object* alive = o.get()) alive->destroy();
    objects.clear();
}

std::vector<Ref<Object>> refs(const std::vector<Object*>& objects) { return {objects.begin(), objects.end()}; }

}  // namespace

WaveSize waveSize(std::int32_t round) {
    if (round >= 200) return {0, 0};
    if (round >= 16) return {7, 7};
    // Whole-number division makes the steps: wave 7 gives (7 - 1) / 3 = 2, so 4 targets and 5
    // obstacles. Waves below 1 count as wave 1. From wave 16 the formula would give 8 obstacles,
    // hence the fixed 7 and 7 above.
    const int step = (std::max(round, 1) - 1) / 3;
    return {2 + step, 3 + step};
}

void TouchWaveGame::awake() {
    isGameOver = false;
    FruitCounter = 3;
    curRound = 1;
    if (Text* t = fruitCounter.get()) t->set("");
}

void TouchWaveGame::ResetGame() {
    // Any level other than 1 is played as hard. The round has begun before the pictures are
    // checked, and a missing one ends the reset before a wave is spawned.
    if (lv == 1) GameEasy();
    else GameHard();
    Pictures& shelf = world().pictures();
    for (const std::string& name : pictureNames)
        if (!shelf.load(name)) {
            cannotGiveQuestion("a picture of the waves is missing: " + name);
            return;
        }
    StartGame();
}

void TouchWaveGame::GameEasy() {
    lv = 1;
    SpawnCount = 4;
    addScore = kStep;
    beginRound(kRoundTime);
}

void TouchWaveGame::GameHard() {
    lv = 2;
    SpawnCount = 2;
    addScore = kStep;
    beginRound(kRoundTime);
}

void TouchWaveGame::StartGame() {
    // FruitInst adds one before it reads the number, so the first wave is 1.
    curRound = 0;
    destroyAll();
    startRoutine(FruitInst());
}

void TouchWaveGame::GameBack() {
    score = 0;
    coolTime = 0;
    isGameOver = false;
    curRound = 0;
}

void GameFruit::GameBack() {
    playtime = kRoundTime;
    TouchWaveGame::GameBack();
}

Routine TouchWaveGame::FruitInst() {
    // Raised before the wait, so taps during the 0.1 s find a wave already on its way.
    waveComing_ = true;
    ++curRound;
    destroyEach(instObs);
    co_await seconds(0.1f);
    const WaveSize wave = waveSize(curRound);
    for (int i = 0; i < wave.targets; ++i) spawnTarget(wave.targets);
    for (int i = 0; i < wave.obstacles; ++i) spawnObstacle();
    waveComing_ = false;
    co_await endOfFrame();
}

void TouchWaveGame::spawnTarget(int count) {
    // Each spawn writes the whole wave's count, not a running one, so the value is right after the
    // first target.
    FruitCounter = count;
    Random& random = world().random();
    RanZ = static_cast<float>(random.range(kTargetDepthFrom, kTargetDepthTo));
    // The draw leaves out its upper end, so the index stays within a list that has entries.
    Object& copy = world().spawn(Fruits.at(random.range(0, static_cast<std::int32_t>(Fruits.size()))), &object());
    copy.transform().localScale = {scaleF, scaleF, scaleF};
    const float x = random.range(kLeft, kRight), y = random.range(kBottom, kTop);
    copy.setName("Target");
    copy.transform().localPosition = {x, y, RanZ};
    // Taken afresh from the tags, so targets already tapped, whose tag is cleared, drop out.
    instFruits = refs(world().findAllWithTag("Fruit"));
}

void TouchWaveGame::spawnObstacle() {
    Random& random = world().random();
    Object& copy =
        world().spawn(Obstacles.at(random.range(0, static_cast<std::int32_t>(Obstacles.size()))), &object());
    copy.transform().localScale = {scaleO, scaleO, scaleO};
    const float x = random.range(kLeft, kRight), y = random.range(kBottom, kTop);
    copy.transform().localPosition = {x, y, kObstacleDepth};
    instObs = refs(world().findAllWithTag("Obstacle"));
}

void TouchWaveGame::destroyAll() {
    destroyEach(instObs);
    destroyEach(instFruits);
}

void TouchWaveGame::cleanUpRound() {
    // A wave the last tap of the round set coming must not arrive after the end.
    stopAllRoutines();
    // A routine stopped during its wait never reaches its own reset of this flag; left up, it
    // would keep a tap from starting a wave.
    waveComing_ = false;
    destroyAll();
}

void TouchWaveGame::writeGameLabels() {
    if (Text* t = fruitCounter.get()) t->set(std::to_string(FruitCounter));
}

void TouchWaveGame::runUntimedWork() {
    const Input& input = world().input();
    if (input.pointerDown()) tap(input.pointerPosition());
}

void TouchWaveGame::tap(Vec2 canvasPoint) {
    if (!answersOpen()) return;
    if (auto hit = tappedIn(world(), object(), canvasPoint)) {
        Object& hitObject = *hit->object;
        if (hitObject.tag() == "Fruit") {
            spawnEffect(textEffect, "+" + std::to_string(tapStep()), hit->point);
            tallyAnswer(true);
            score += tapStep();
            // Counted here rather than on removal, so the last tap of a wave can start the next
            // one at once.
            --FruitCounter;
            // No longer a target: a second tap in the 0.1 s it still shows lands on it and counts
            // for nothing, rather than passing through to what lies behind.
            hitObject.setTag("");
            hitObject.destroy(0.1f);
        } else if (hitObject.tag() == "Obstacle") {
            spawnEffect(textEffectMinus, "-" + std::to_string(tapStep()), hit->point);
            tallyAnswer(false);
            // The obstacle keeps its tag and stays, so each further tap on it costs again.
            score -= tapStep();
        }
    }
    // A wave still coming is not started twice by a tap while it comes.
    if (FruitCounter == 0 && !waveComing_) startRoutine(FruitInst());
}

Object& TouchWaveGame::spawnEffect(const Template& effect, const std::string& text, Vec3 worldPoint) {
    Object& copy = world().spawn(effect, &object());
    if (Text* t = copy.getComponentInChildren<Text>()) t->set(text);
    const Vec3 origin = object().worldPosition(), s = object().worldScale();
    // Turns the world point into the game object's own units: at a world scale of 0.02, an offset
    // of 4 becomes 200. This holds while the object is unrotated and no scale is 0.
    copy.transform().localPosition = {(worldPoint.x - origin.x) / s.x, (worldPoint.y - origin.y) / s.y,
                                      (worldPoint.z - origin.z) / s.z};
    return copy;
}

std::string TouchWaveGame::roundRules() const {
    const std::string word = targetWord();
    // Taken from tapStep, so the card names the same points that tap gives and takes.
    const std::string points = std::to_string(tapStep());
    return lengthRule() + word + "을 누르면 " + points + "점을 얻어요.\n다른 것을 누르면 " + points + "점이 줄어요.\n" +
           word + "을 모두 누르면 더 많이 나와요.";
}

}  // namespace sb
