#include "platform/physics.hpp"

#include "platform/object.hpp"
#include "platform/world.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace sb {
namespace {

// Collision groups: rays cast with Bullet's default group, so every body lets them through its mask.
constexpr int kRayGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = 1 << 6;
constexpr int kMovingGroup = 1 << 7;
// "No distance limit": far beyond any scene, and near enough for float precision along the ray.
constexpr float kUnlimited = 1e4f;

btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Vec3 absolute(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

std::unique_ptr<btCollisionShape> makeShape(const Collider& c, Vec3 worldScale) {
    const Vec3 s = absolute(worldScale);
    if (c.shape == Collider::Shape::Sphere)
        return std::make_unique<btSphereShape>(c.radius * std::max({s.x, s.y, s.z}));
    const Vec3 h{c.halfExtents.x * s.x, c.halfExtents.y * s.y, c.halfExtents.z * s.z};
    auto box = std::make_unique<btBoxShape>(bt(h));
    // Bullet keeps its margin inside the box; a thin box needs a thinner one to keep its size.
    box->setMargin(std::min(box->getMargin(), 0.2f * std::min({h.x, h.y, h.z})));
    return box;
}

}  // namespace

struct PhysicsWorld::Engine {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

struct PhysicsWorld::Body {
    RigidBody* owner = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    int group = 0, mask = 0;
    Vec3 syncedPosition, syncedScale;
};

void RigidBody::onEnable() { world().physics().add(*this); }

void RigidBody::onDisable() { world().physics().remove(*this); }

// A world being torn down frees its objects without their hooks; the body still leaves the physics world.
RigidBody::~RigidBody() {
    if (inWorld()) world().physics().remove(*this);
}

void RigidBody::addVelocityChange(Vec3 change) {
    if (inWorld()) world().physics().setVelocity(*this, velocity() + change);
    else pendingVelocity_ = pendingVelocity_ + change;
}

Vec3 RigidBody::velocity() const { return inWorld() ? world().physics().velocityOf(*this) : pendingVelocity_; }

PhysicsWorld::PhysicsWorld() : engine_(std::make_unique<Engine>()) {
    engine_->world.setGravity({0, -9.81f, 0});
    btContactSolverInfo& solver = engine_->world.getSolverInfo();
    // Slow drifts bounce off walls too, instead of coming to rest against them.
    solver.m_restitutionVelocityThreshold = 0;
    // Pushing a body out of a wall moves it without speeding it up, so bounces keep its speed.
    solver.m_splitImpulsePenetrationThreshold = 0;
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& b : bodies_) {
        if (b->rigid) engine_->world.removeRigidBody(b->rigid.get());
        b->owner->slot_ = RigidBody::kNotInWorld;
    }
}

void PhysicsWorld::setGravity(Vec3 gravity) { engine_->world.setGravity(bt(gravity)); }

void PhysicsWorld::add(RigidBody& rb) {
    if (rb.inWorld()) return;
    auto b = std::make_unique<Body>();
    b->owner = &rb;
    rb.slot_ = bodies_.size();
    bodies_.push_back(std::move(b));
}

void PhysicsWorld::build(Body& b) {
    const RigidBody& rb = *b.owner;
    const Object& o = rb.object();
    b.syncedPosition = o.worldPosition();
    b.syncedScale = o.worldScale();
    b.shape = makeShape(rb.collider, b.syncedScale);

    const float mass = rb.isStatic ? 0.0f : std::max(rb.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (!rb.isStatic && !rb.freezeRotation) b.shape->calculateLocalInertia(mass, inertia);
    btTransform start;
    start.setIdentity();
    start.setOrigin(bt(b.syncedPosition));
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.get(), inertia);
    info.m_startWorldTransform = start;
    info.m_restitution = rb.bounciness;
    info.m_friction = rb.friction;
    info.m_linearDamping = rb.drag;
    b.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& r = *b.rigid;
    r.setUserPointer(&b);
    if (!rb.useGravity) {
        // Before it is added: adding gives a body the world's gravity unless it is told not to take it.
        r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        r.setGravity({0, 0, 0});
    }
    if (rb.isStatic) {
        b.group = kStaticGroup;
        b.mask = kMovingGroup;
    } else {
        // A drifting body must never fall asleep mid-drift.
        r.setActivationState(DISABLE_DEACTIVATION);
        r.setLinearFactor({1, 1, rb.freezePositionZ ? 0.0f : 1.0f});
        if (rb.freezeRotation) r.setAngularFactor(0);
        b.group = kMovingGroup;
        b.mask = kStaticGroup | (rb.hitsOtherBodies ? kMovingGroup : 0);
    }
    if (rb.hitByRays) b.mask |= kRayGroup;
    engine_->world.addRigidBody(&r, b.group, b.mask);
    r.setLinearVelocity(bt(std::exchange(b.owner->pendingVelocity_, {})) * r.getLinearFactor());
}

void PhysicsWorld::remove(RigidBody& rb) {
    if (!rb.inWorld()) return;
    const std::size_t slot = rb.slot_;
    if (btRigidBody* r = bodies_[slot]->rigid.get()) {
        engine_->world.removeRigidBody(r);
        // Kept for a return: a body switched off and on again goes on as it went.
        rb.pendingVelocity_ = vec(r->getLinearVelocity());
    }
    rb.slot_ = RigidBody::kNotInWorld;
    if (slot + 1 != bodies_.size()) {
        bodies_[slot] = std::move(bodies_.back());
        bodies_[slot]->owner->slot_ = slot;
    }
    bodies_.pop_back();
}

void PhysicsWorld::setVelocity(RigidBody& rb, Vec3 velocity) {
    btRigidBody* r = bodies_[rb.slot_]->rigid.get();
    if (!r) rb.pendingVelocity_ = velocity;
    else r->setLinearVelocity(bt(velocity) * r->getLinearFactor());
}

Vec3 PhysicsWorld::velocityOf(const RigidBody& rb) const {
    const btRigidBody* r = bodies_[rb.slot_]->rigid.get();
    return r ? vec(r->getLinearVelocity()) : rb.pendingVelocity_;
}

void PhysicsWorld::rebuildShape(Body& b, Vec3 worldScale) {
    btRigidBody& r = *b.rigid;
    engine_->world.removeRigidBody(&r);
    b.shape = makeShape(b.owner->collider, worldScale);
    r.setCollisionShape(b.shape.get());
    if (!b.owner->isStatic && !b.owner->freezeRotation) {
        btVector3 inertia(0, 0, 0);
        b.shape->calculateLocalInertia(1 / r.getInvMass(), inertia);
        r.setMassProps(1 / r.getInvMass(), inertia);
    }
    engine_->world.addRigidBody(&r, b.group, b.mask);
    b.syncedScale = worldScale;
}

void PhysicsWorld::pullFromTree() {
    for (auto& b : bodies_) {
        if (!b->rigid) {
            build(*b);
            continue;
        }
        const Object& o = b->owner->object();
        const Vec3 scale = o.worldScale();
        if (scale != b->syncedScale) rebuildShape(*b, scale);
        const Vec3 position = o.worldPosition();
        if (position == b->syncedPosition) continue;
        btRigidBody& r = *b->rigid;
        btTransform t = r.getWorldTransform();
        t.setOrigin(bt(position));
        r.setWorldTransform(t);
        r.setInterpolationWorldTransform(t);
        engine_->world.updateSingleAabb(&r);
        b->syncedPosition = position;
    }
}

void PhysicsWorld::pushToTree() {
    for (auto& b : bodies_) {
        if (b->owner->isStatic) continue;
        Object& o = b->owner->object();
        const Vec3 p = vec(b->rigid->getWorldTransform().getOrigin());
        Object* parent = o.parent();
        const Vec3 origin = parent ? parent->worldPosition() : Vec3{};
        const Vec3 s = parent ? parent->worldScale() : Vec3{1, 1, 1};
        auto over = [](float a, float b) { return b != 0 ? a / b : a; };
        o.transform().localPosition = {over(p.x - origin.x, s.x), over(p.y - origin.y, s.y), over(p.z - origin.z, s.z)};
        // What the tree now says, so the next pull does not take it for a move.
        b->syncedPosition = o.worldPosition();
    }
}

void PhysicsWorld::step(float deltaTime) {
    if (bodies_.empty()) {
        carried_ = 0;
        return;
    }
    carried_ += deltaTime;
    pullFromTree();
    int steps = 0;
    // The slack keeps summed frame times of exactly one step from falling just short of it.
    while (carried_ + 1e-7 >= kFixedTimeStep && steps < kMaxStepsPerFrame) {
        engine_->world.stepSimulation(kFixedTimeStep, 0, kFixedTimeStep);
        carried_ -= kFixedTimeStep;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame) carried_ = 0;
    if (steps > 0) pushToTree();
}

std::optional<RayHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance) {
    pullFromTree();
    const float length = std::min(maxDistance, kUnlimited);
    const btVector3 from = bt(ray.origin), to = bt(ray.origin + ray.direction * length);
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    engine_->world.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    auto* b = static_cast<Body*>(nearest.m_collisionObject->getUserPointer());
    return RayHit{&b->owner->object(), b->owner, vec(nearest.m_hitPointWorld), nearest.m_closestHitFraction * length};
}

std::optional<RayHit> raycastFromMainCamera(World& world, Vec2 canvasPoint) {
    Camera* camera = Camera::main(world);
    if (!camera) return std::nullopt;
    return world.physics().raycast(camera->screenPointToRay(canvasPoint));
}

void buildWalls(World& world, Object& parent, const Rect& area, float zNear, float zFar) {
    const float thick = std::max(area.w, area.h);
    const float zMid = (zNear + zFar) / 2, zHalf = std::abs(zFar - zNear) / 2;
    const struct {
        float x, y, halfW, halfH;
    } walls[] = {
        {area.cx - area.w / 2 - thick / 2, area.cy, thick / 2, area.h / 2 + thick},
        {area.cx + area.w / 2 + thick / 2, area.cy, thick / 2, area.h / 2 + thick},
        {area.cx, area.cy - area.h / 2 - thick / 2, area.w / 2 + thick, thick / 2},
        {area.cx, area.cy + area.h / 2 + thick / 2, area.w / 2 + thick, thick / 2},
    };
    for (const auto& w : walls) {
        Object& wall = world.create("wall", &parent);
        wall.transform().localPosition = {w.x, w.y, zMid};
        auto& body = wall.addComponent<RigidBody>();
        body.isStatic = true;
        body.collider.halfExtents = {w.halfW, w.halfH, zHalf};
        body.bounciness = 1;
        body.friction = 0;
        body.hitByRays = false;
    }
}

}  // namespace sb
