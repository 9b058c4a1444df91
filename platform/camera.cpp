#include "platform/camera.hpp"

#include "platform/object.hpp"
#include "platform/ui_events.hpp"
#include "platform/world.hpp"

#include <cmath>

namespace sb {

Camera* Camera::main(const World& world) {
    Object* o = world.find("Main Camera");
    return o ? o->getComponent<Camera>() : nullptr;
}

std::optional<Vec2> shownAt(const World& world, const Object& object) {
    bool inSpace = false;
    for (const Object* o = &object; o && !inSpace; o = o->parent()) inSpace = o->getComponent<WorldSpace>() != nullptr;
    if (!inSpace) {
        const Rect r = object.worldRect();
        return worldToCanvas({r.cx, r.cy}, world.canvasSize());
    }
    const Camera* camera = Camera::main(world);
    if (!camera) return std::nullopt;
    auto at = camera->project(object.worldPosition());
    if (!at) return std::nullopt;
    return at->screenPoint;
}

Vec3 Camera::position() const { return object().worldPosition(); }

float Camera::focalLength() const {
    const float halfAngle = fieldOfView * static_cast<float>(M_PI) / 360.0f;
    // Taken from the reference height, so a taller canvas shows more above and below, not less at the sides.
    return kCanvasHeight / 2 / std::tan(halfAngle);
}

std::optional<Camera::Projection> Camera::project(Vec3 worldPoint) const {
    const Vec3 c = position();
    const float depth = worldPoint.z - c.z;
    if (depth <= nearClip) return std::nullopt;
    const float k = focalLength() / depth;
    return Projection{worldToCanvas({(worldPoint.x - c.x) * k, (worldPoint.y - c.y) * k}, world().canvasSize()), k,
                      depth};
}

Ray Camera::screenPointToRay(Vec2 canvasPoint) const {
    const Vec2 w = canvasToWorld(canvasPoint, world().canvasSize());
    const float f = focalLength();
    const float length = std::sqrt(w.x * w.x + w.y * w.y + f * f);
    return {position(), {w.x / length, w.y / length, f / length}};
}

}  // namespace sb
