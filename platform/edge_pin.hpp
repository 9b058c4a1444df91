#pragma once
#include "platform/component.hpp"

namespace sb {

class Object;

// Screens are laid out on the 1080 × 1920 reference canvas; on a taller screen the canvas grows
// in height (see canvasSizeFor). A pinned object follows that growth: a Fill object (a screen's
// backdrop, a full page) grows by as much as its parent did, a Top or Bottom one (a title bar, a
// bottom button) keeps to that edge of its parent. Unpinned objects keep their place from the
// parent's centre, so what sits in the middle and every popup stays centred.
enum class Edge { Top, Bottom, Fill };

class EdgePin : public Component {
public:
    EdgePin(Edge edge, float factor) : edge(edge), factor(factor) {}
    const Edge edge;
    // A Fill object grows by this many times its parent's growth (a backdrop larger than the
    // canvas, so that it still covers it while shown at a smaller scale).
    const float factor;

    // Moves or stretches the object by how much its parent's growth changed since it last followed.
    void follow();
    // How much taller than laid out this object now is.
    float grown() const;

private:
    float followed_ = 0;  // the parent's growth at the last follow
};

// Pins OBJECT, laid out for the reference canvas, and has it follow its parent's growth now.
Object& pin(Object& object, Edge edge, float factor = 1);
// How much taller than laid out OBJECT is: its Fill pin's growth; 0 for an object that is not
// stretched. For nullptr, the parent of a root: the canvas's growth beyond 1920.
float growthOf(const World& world, const Object* object);
// Has every pinned object under ROOT follow its parent again, parents first; the world runs it
// over the whole tree, shown or hidden, when the canvas size changes.
void followPins(Object& root);

}  // namespace sb
