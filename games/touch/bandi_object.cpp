#include "games/touch/bandi_object.hpp"

#include "games/touch/game_sc6.hpp"

#include <string>

namespace sb {

void BandiObject::awake() { object().destroy(distTime); }

void BandiObject::MakeEffect() {
    GameSC6* game = FruitGameMgr.get();
    if (caught_ || !game) return;
    caught_ = true;
    const bool firefly = object().name() == "Target";
    const Template& effect = firefly ? textEffect : textEffectMinus;
    if (effect) {
        // Under the game, where this pop-up was, so it outlives the pop-up.
        Object& shown = world().spawn(effect, &game->object());
        shown.transform().localPosition = object().transform().localPosition;
        if (Text* text = shown.getComponentInChildren<Text>())
            text->set((firefly ? "+" : "-") + std::to_string(game->tapStep()));
    }
    game->tallyAnswer(firefly);
    game->score += firefly ? game->tapStep() : -game->tapStep();
    if (SoundManager* sounds = game->soundMgr.get()) firefly ? sounds->PlayOSound() : sounds->PlayXSound();
    object().destroy(0.1f);
}

}  // namespace sb
