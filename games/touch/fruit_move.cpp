/*
 * Draws one random velocity at creation and adds it to the body, or does nothing without one.
 */
#include "games/touch/fruit_move.hpp"

#include "platform/world.hpp"

namespace sb {

void FruitMove::awake() {
    rigidBody = object().getComponent<RigidBody>();
    x = world().random().range(-1.1f, 1.1f);
    y = world().random().range(-1.1f, 1.1f);
    if (RigidBody* body = rigidBody.get()) body->addVelocityChange({x, y, 0});
}

}  // namespace sb
