#pragma once
#include "platform/behaviour.hpp"
#include "platform/world.hpp"

namespace sb {

// A small sign that a tap reached something of the 3-D scene: when the pointer goes down and
// the main camera's ray through it hits any collider, a copy of PARTICLE shows at this object's
// own place (its child, at its position and turn), not at the hit point.
class TouchEffect : public Behaviour {
public:
    Template particle;
    void update() override;
};

}  // namespace sb
