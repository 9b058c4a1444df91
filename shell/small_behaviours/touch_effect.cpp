#include "shell/small_behaviours/touch_effect.hpp"

#include "platform/physics.hpp"

namespace sb {

void TouchEffect::update() {
    const Input& input = world().input();
    if (!particle || !input.pointerDown() || !raycastFromMainCamera(world(), input.pointerPosition())) return;
    world().spawn(particle, &object()).transform().localPosition = {0, 0, 0};
}

}  // namespace sb
