/*
 * Scores a tap on a spawned object by its name and tag, and finds the game to score in by object
 * name.
 */
#include "games/touch/fruit_touch.hpp"

namespace sb {
namespace {

template <class Game>
Game* gameOn(World& world, const char* name) {
    Object* o = world.find(name);
    return o ? o->getComponent<Game>() : nullptr;
}

}  // namespace

// Without a game, or once answers are closed, the tap leaves score, tally and tag alone.
void makeWaveEffect(Object& self, TouchWaveGame* game, const Template& plus, const Template& minus) {
    if (!game || !game->answersOpen()) return;
    if (self.name() == "Target") {
        // The tag is what makes it a target still to score, for the game's own taps too.
        if (self.tag() != "Fruit") return;
        // Cleared before scoring, so a repeated call on this object stops at the check above.
        self.setTag("");
        game->spawnEffect(plus, "+50", self.worldPosition());
        game->tallyAnswer(true);
        game->score += 50;
    } else if (self.tag() == "Obstacle") {
        game->spawnEffect(minus, "-50", self.worldPosition());
        game->tallyAnswer(false);
        // The tag stays, so tapping the same obstacle again costs another 50.
        game->score -= 50;
    }
}

void FruitTouch::awake() {
    FruitGameMgr = gameOn<GameFruit>(world(), "Game_BandyEasyHard");
    mainCamera = Camera::main(world());
}

void InsectTouch::awake() {
    InsectGameMgr = gameOn<GameInsect>(world(), "Game_Insect");
    mainCamera = Camera::main(world());
}

}  // namespace sb
