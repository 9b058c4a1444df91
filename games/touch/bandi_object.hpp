#pragma once
#include "platform/behaviour.hpp"
#include "platform/world.hpp"

namespace sb {

class GameSC6;

// On each popped-up firefly ("Target") or bat ("TargetBat"): flies off after its time and
// takes the tap that catches it.
class BandiObject : public Behaviour {
public:
    Ref<GameSC6> FruitGameMgr;  // the game whose score a tap changes: the round this pop-up belongs to
    float distTime = 0;         // seconds it stays
    Template textEffect;        // "+" and the game's step, shown where a firefly was caught
    Template textEffectMinus;   // "-" and the step, where a bat was tapped

    void awake() override;
    // A tap on it: the game's score moves by its step, the effect shows, and it goes 0.1 s later.
    // It counts once; a second tap in that 0.1 s changes nothing.
    void MakeEffect();

private:
    bool caught_ = false;
};

}  // namespace sb
