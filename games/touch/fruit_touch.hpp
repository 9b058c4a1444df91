#pragma once
#include "games/touch/wave_touch_game.hpp"
#include "platform/behaviour.hpp"
#include "platform/camera.hpp"

namespace sb {

// Tap handlers a screen may bind to the spawned objects of the fruit and insect games. The
// games take their taps through the camera's ray themselves, so the screens here leave them
// unbound: bound as well, a tap would count twice.
// MakeEffect: on a target (named "Target") "+50", on an obstacle "-50", added to the game's
// score with the effect shown where the object is; a target scores once, and nothing scores
// once the round is over. It neither removes the object nor counts down the wave.
void makeWaveEffect(Object& self, TouchWaveGame* game, const Template& plus, const Template& minus);

class FruitTouch : public Behaviour {
public:
    Ref<GameFruit> FruitGameMgr;  // on "Game_BandyEasyHard", found when created
    Ref<Camera> mainCamera;       // "Main Camera", found when created; not used further
    Template textEffect, textEffectMinus;
    void awake() override;
    void MakeEffect() { makeWaveEffect(object(), FruitGameMgr.get(), textEffect, textEffectMinus); }
};

class InsectTouch : public Behaviour {
public:
    Ref<GameInsect> InsectGameMgr;  // on "Game_Insect", found when created
    Ref<Camera> mainCamera;
    Template textEffect, textEffectMinus;
    void awake() override;
    void MakeEffect() { makeWaveEffect(object(), InsectGameMgr.get(), textEffect, textEffectMinus); }
};

}  // namespace sb
