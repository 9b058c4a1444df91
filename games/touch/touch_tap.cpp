/*
 * Decides whether a press reaches the 3-D play space by comparing tree order with the widget under
 * the finger, then casts the camera's ray and keeps a hit inside the given object.
 */
#include "games/touch/touch_tap.hpp"

#include "platform/camera.hpp"
#include "platform/ui_events.hpp"

#include <algorithm>
#include <vector>

namespace sb {
namespace {

std::vector<const Object*> pathFromRoot(const Object& o) {
    std::vector<const Object*> path;
    for (const Object* p = &o; p; p = p->parent()) path.push_back(p);
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether A is drawn after B, and so over it: later in the tree, and not one of B's holders.
bool drawnOver(const Object& a, const Object& b) {
    const auto pa = pathFromRoot(a), pb = pathFromRoot(b);
    // Skips the holders both share; the first difference decides. If A's path ends first, A holds
    // B or is B; if B's ends first, A lies inside B.
    std::size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pa.size()) return false;
    if (i == pb.size()) return true;
    return pa[i]->siblingIndex() > pb[i]->siblingIndex();
}

const Object* spaceHolding(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (p->getComponent<WorldSpace>()) return p;
    return nullptr;
}

bool holds(const Object& holder, const Object* o) {
    for (; o; o = o->parent())
        if (o == &holder) return true;
    return false;
}

}  // namespace

std::optional<RayHit> tappedIn(World& world, const Object& within, Vec2 at) {
    const Object* space = spaceHolding(within);
    // An object outside a WorldSpace cannot be tapped this way.
    if (!space) return std::nullopt;
    if (const Object* widget = hitTest(world, at); widget && drawnOver(*widget, *space)) return std::nullopt;
    auto hit = raycastFromMainCamera(world, at);
    // A nearest body outside WITHIN ends the search; nothing behind it is tried.
    if (hit && holds(within, hit->object)) return hit;
    return std::nullopt;
}

}  // namespace sb
