/*
 * Runs rounds in which pop-ups appear one after another and are scored by tapping. ResetGame
 * clears the old pop-up, starts the level, checks the pictures and shows the ready card. From then
 * on advanceTimers counts coolTime up to respawnTime and spawns the next pop-up, while
 * runUntimedWork turns a press into a ray and passes the hit to that pop-up's MakeEffect.
 */
#include "games/touch/game_sc6.hpp"

#include "games/touch/bandi_object.hpp"
#include "games/touch/touch_tap.hpp"

namespace sb {

void GameSC6::awake() {
    if (Object* o = world().find("SoundManager")) soundMgr = o->getComponent<SoundManager>();
}

void GameSC6::GameEasy() { chooseLevel(1, 30, 4); }

void GameSC6::GameHard() { chooseLevel(2, 50, 2.5f); }

void GameSC6::chooseLevel(std::int32_t level, std::int32_t points, float interval) {
    lv = level;
    beginRound();
    addScore = points;
    respawnTime = interval;
    coolTime = 0;
}

void GameSC6::GameBack() {
    // The reference may already be empty, since a pop-up can have left by itself.
    if (Object* last = realtarget.get()) last->destroy();
    score = 0;
    coolTime = 0;
    isGameOver = false;
}

void GameSC6::ResetGame() {
    GameBack();
    // Any level other than 2 is played as easy. The level comes first because the check below asks
    // for the bat picture at level 2 alone.
    if (lv == 2) GameHard();
    else GameEasy();
    Pictures& pictures = world().pictures();
    if (!pictures.load(kTargetPicture) || (lv == 2 && !pictures.load(kDecoyPicture))) {
        cannotGiveQuestion("the firefly or the bat picture is missing");
        return;
    }
    if (Object* shown = ready_.get()) shown->destroy();
    if (readyIllu) ready_ = &world().spawn(readyIllu, &object());
}

std::string GameSC6::roundRules() const {
    const std::string points = std::to_string(tapStep());
    return lengthRule() + "반디를 누르면 " + points + "점을 얻어요." +
           (lv == 2 ? "\n박쥐를 누르면 " + points + "점이 줄어요." : std::string());
}

void GameSC6::runUntimedWork() {
    Input& input = world().input();
    if (!input.pointerDown() || !answersOpen()) return;
    if (BandiObject* hit = popUpAt(input.pointerPosition())) hit->MakeEffect();
}

void GameSC6::advanceTimers(float deltaTime) {
    coolTime += deltaTime;
    // Strictly over the interval, and counted again from 0: the excess of the frame is dropped.
    if (coolTime <= respawnTime) return;
    // Each life is shorter than its level's interval (3 s against 4, 1.5 s against 2.5), so a
    // pop-up's time is up before the next comes. The whole-number draw leaves out its upper end: 0
    // gives a firefly, 1 a bat.
    if (lv == 1) popUp(target, "Target", 3);
    else if (world().random().range(0, 2) == 1) popUp(pariObj, "TargetBat", 1.5f);
    else popUp(target, "Target", 1.5f);
    coolTime = 0;
}

void GameSC6::popUp(const Template& kind, const char* name, float distTime) {
    // The copy learns its name, its life and its game before its own creation step runs.
    World::BuildScope scope(world());
    Object& copy = world().spawn(kind, &object());
    realtarget = &copy;
    const float x = world().random().range(-400.0f, 400.0f);
    const float y = world().random().range(-800.0f, 600.0f);
    copy.transform().localScale = {1, 1, 1};
    copy.transform().localPosition = {x, y, 0};
    copy.setName(name);
    if (auto* bandi = copy.getComponent<BandiObject>()) {
        bandi->distTime = distTime;
        bandi->FruitGameMgr = this;
    }
}

BandiObject* GameSC6::popUpAt(Vec2 at) const {
    const auto hit = tappedIn(world(), object(), at);
    // A body without a BandiObject gives null, which the caller skips.
    return hit ? hit->object->getComponent<BandiObject>() : nullptr;
}

}  // namespace sb
