#include "platform/edge_pin.hpp"

#include "platform/object.hpp"
#include "platform/ui_events.hpp"
#include "platform/world.hpp"

namespace sb {

float EdgePin::grown() const { return edge == Edge::Fill ? followed_ * factor : 0; }

void EdgePin::follow() {
    const float growth = growthOf(world(), object().parent());
    const float change = growth - followed_;
    followed_ = growth;
    Transform& t = object().transform();
    switch (edge) {
    case Edge::Top: t.localPosition.y += change / 2; break;
    case Edge::Bottom: t.localPosition.y -= change / 2; break;
    case Edge::Fill: t.size.y += change * factor; break;
    }
}

Object& pin(Object& object, Edge edge, float factor) {
    object.addComponent<EdgePin>(edge, factor).follow();
    return object;
}

float growthOf(const World& world, const Object* object) {
    if (!object) return world.canvasSize().y - kCanvasHeight;
    const EdgePin* pin = object->getComponent<EdgePin>();
    return pin ? pin->grown() : 0;
}

void followPins(Object& root) {
    if (auto* pin = root.getComponent<EdgePin>()) pin->follow();
    for (const auto& child : root.children()) followPins(*child);
}

}  // namespace sb
