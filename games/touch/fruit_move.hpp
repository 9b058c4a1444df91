#pragma once
#include "platform/behaviour.hpp"
#include "platform/physics.hpp"

namespace sb {

// Sets a spawned target or obstacle drifting: when it is created it draws a drift of up to 1.1
// world units a second along x and along y and gives it to its rigid body at once, whatever
// the mass. Nothing else moves it: the physics world carries it on and its walls turn it back.
class FruitMove : public Behaviour {
public:
    Ref<RigidBody> rigidBody;
    float x = 0, y = 0;
    void awake() override;
};

}  // namespace sb
