#pragma once
#include "platform/geometry.hpp"
#include "platform/ref.hpp"
#include "platform/widgets.hpp"

namespace sb {

class World;
class Object;
class Dropdown;
class DragArea;

// The reference canvas every screen is laid out on.
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

// The canvas a screen of PIXELS shows: always 1080 units wide, and on screens taller than 9:16
// as much taller than 1920 as the screen is, so it fills them; on wider ones the reference canvas.
Vec2 canvasSizeFor(Vec2 pixels);

// The whole canvas WORLD shows, as a rectangle in world units.
Rect canvasRect(const World& world);

// Canvas point (x right, y down from the top-left of a canvas of CANVAS units) to world units
// (y up from the centre), and back.
inline Vec2 canvasToWorld(Vec2 p, Vec2 canvas) { return {p.x - canvas.x / 2, canvas.y / 2 - p.y}; }
inline Vec2 worldToCanvas(Vec2 p, Vec2 canvas) { return {p.x + canvas.x / 2, canvas.y / 2 - p.y}; }

// The topmost object under a canvas point that takes the pointer (an image that catches
// presses, a button, toggle, dropdown or field), clipped by scroll views; nullptr when none.
// Objects under a WorldSpace are left to ray casts.
Object* hitTest(World& world, Vec2 canvasPoint);

// The option rectangle of an open dropdown, in world units.
Rect dropdownOptionRect(const Dropdown& dropdown, int option);

// Step 1 of the frame: turns this frame's pointer, key and text events into presses,
// toggles, dropdown choices, typing and scrolling. A press counts when the pointer comes
// up on the object it went down on without dragging. A press on a drag area is a drag: its
// moves and its release go to that area.
class EventSystem {
public:
    void handle(World& world);

    struct PointerState {
        Ref<Object> target;
        Ref<ScrollView> scroll;
        Ref<DragArea> drag;
        Vec2 downAt;
        Vec2 last;
        bool dragged = false;
    };

private:
    PointerState pointer_;
};

}  // namespace sb
