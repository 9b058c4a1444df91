#pragma once
#include "platform/behaviour.hpp"
#include "platform/camera.hpp"
#include "platform/geometry.hpp"

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace sb {

class Object;
class World;

// The solid a body is hit by, in its object's own units (scaled by the object's world scale),
// centred on the object.
struct Collider {
    enum class Shape { Box, Sphere };
    Shape shape = Shape::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // Box
    float radius = 0.5f;                 // Sphere (scaled by the largest axis of the world scale)
};

// A body of the physics world on its object: it joins the world when its object is active and
// it is enabled, and leaves it (no longer moved, no longer hit by rays) as soon as it is
// disabled, deactivated or destroyed. Its settings are read when Bullet's body is made, at the
// first physics step or ray cast after it joined; set them before that.
// The physics step moves its object's local position (parents are not turned); moving the
// object in the tree moves the body at the next step or ray cast, keeping its velocity.
class RigidBody : public Behaviour {
public:
    Collider collider;
    float mass = 1;
    bool isStatic = false;          // a wall or floor: never moves, only stops moving bodies
    bool useGravity = true;         // off: the world's gravity never reaches it
    bool freezePositionZ = false;   // moves in its xy plane only
    bool freezeRotation = false;    // never turns
    bool hitsOtherBodies = true;    // off: passes through other moving bodies, still stopped by static ones
    bool hitByRays = true;          // off: rays pass through it (a wall that only keeps bodies in)
    float bounciness = 0;           // 0 to 1; a bounce is as elastic as the product of both sides'
    float friction = 0.5f;
    float drag = 0;                 // linear damping, per second

    // An instant change of velocity, whatever the mass (the velocity-change force mode).
    void addVelocityChange(Vec3 change);
    Vec3 velocity() const;
    bool inWorld() const { return slot_ != kNotInWorld; }

    void onEnable() override;
    void onDisable() override;
    ~RigidBody() override;

private:
    friend class PhysicsWorld;
    static constexpr std::size_t kNotInWorld = static_cast<std::size_t>(-1);
    std::size_t slot_ = kNotInWorld;
    Vec3 pendingVelocity_;  // its velocity while Bullet has no body for it
};

// The nearest thing a ray hit.
struct RayHit {
    Object* object = nullptr;
    RigidBody* body = nullptr;
    Vec3 point;
    float distance = 0;
};

// The world's rigid bodies, on Bullet. The world steps it in step 3 of the frame, after the
// animations, in fixed steps of game time (nothing moves while the time scale is 0).
class PhysicsWorld {
public:
    static constexpr float kFixedTimeStep = 1.0f / 60.0f;
    // At most this many fixed steps in one frame; a longer frame loses the rest.
    static constexpr int kMaxStepsPerFrame = 8;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void setGravity(Vec3 gravity);
    // Advances by DELTATIME seconds of game time, in whole fixed steps (the remainder is carried).
    void step(float deltaTime);
    // The nearest collider along RAY within MAXDISTANCE, of any body in the world; none when it hits nothing.
    std::optional<RayHit> raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());
    std::size_t bodyCount() const { return bodies_.size(); }

private:
    friend class RigidBody;
    struct Body;
    struct Engine;
    void add(RigidBody& body);
    void remove(RigidBody& body);
    void setVelocity(RigidBody& body, Vec3 velocity);
    Vec3 velocityOf(const RigidBody& body) const;
    // Moves every body whose object was moved or rescaled in the tree since the last step.
    void pullFromTree();
    void pushToTree();
    void build(Body& b);
    void rebuildShape(Body& b, Vec3 worldScale);

    std::unique_ptr<Engine> engine_;
    std::vector<std::unique_ptr<Body>> bodies_;
    double carried_ = 0;
};

// The ray from the main camera (the active "Main Camera") through a canvas point, as the
// pointer reports it, against every collider with no distance limit: the nearest hit, or none
// (also when there is no main camera).
std::optional<RayHit> raycastFromMainCamera(World& world, Vec2 canvasPoint);

// Four static walls around AREA (a rectangle in PARENT's units, in its xy plane) from depth
// ZNEAR to ZFAR, which keep the moving bodies inside it. They are children of PARENT named
// "wall"; they draw nothing and rays pass through them.
void buildWalls(World& world, Object& parent, const Rect& area, float zNear, float zFar);

}  // namespace sb
