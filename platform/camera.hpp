#pragma once
#include "platform/component.hpp"
#include "platform/geometry.hpp"

#include <optional>

namespace sb {

class Object;
class World;

// A half-line in world units; DIRECTION has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// A perspective camera that shows a 3-D part of the tree (see WorldSpace) on the whole canvas.
// It stands at its object's world position and looks along +z, with x to the right and y up as
// on the canvas; its object's rotation is not applied.
// Drawing and ray casting both go through the two calls below, so a picture is hit exactly where
// it is drawn.
class Camera : public Component {
public:
    float fieldOfView = 60;  // degrees, across the reference canvas's height of 1920
    float nearClip = 0.01f;  // world units: nothing nearer is drawn

    // The camera on the active object named "Main Camera"; nullptr when there is none.
    static Camera* main(const World& world);

    // Where a world point shows, in canvas points (x right, y down from the top-left, as the
    // pointer reports them), and how many canvas units one world unit covers at its depth.
    struct Projection {
        Vec2 screenPoint;
        float unitsToCanvas = 0;
        float depth = 0;  // distance in front of the camera along z
    };
    // Nothing for a point at or behind the near clip.
    std::optional<Projection> project(Vec3 worldPoint) const;
    // The ray from the camera through a canvas point (as the pointer reports it).
    Ray screenPointToRay(Vec2 canvasPoint) const;

    Vec3 position() const;
    // Canvas units from the centre to the top edge, over depth: the same at every depth.
    float focalLength() const;
};

// Where OBJECT shows on the canvas, in canvas points as the pointer reports them: its
// rectangle's centre, or for an object under a WorldSpace where the main camera shows it
// (nothing when there is no main camera or the object is behind it).
std::optional<Vec2> shownAt(const World& world, const Object& object);

// Marks the root of a 3-D part of the tree: the objects under it are drawn as the main camera
// sees them, at their projected places and sizes, the farthest first, instead of being laid
// out on the canvas. An object's rectangle size (Transform::size) is then in its own units,
// scaled by its world scale; its world position is its place in 3-D.
class WorldSpace : public Component {};

}  // namespace sb
