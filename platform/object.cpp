#include "platform/object.hpp"

#include "platform/prefetch_ahead.hpp"
#include "platform/world.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <stdexcept>

namespace sb {

World& Component::world() const { return object_->world(); }

void* Component::operator new(std::size_t size, World& world) { return world.pools_.take(size); }

void Component::operator delete(void* component) { PoolsBySize::give(component); }

void Component::operator delete(void* component, World&) { operator delete(component); }

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    lifetime_.begin(*world.lifetimes_);
}

Object::~Object() {
    // Components first, then the children, as the members' own order would have it.
    components_.clear();
    freeInOrder(children_);
}

void* Object::operator new(std::size_t size, World& world) { return world.pools_.take(size); }

void Object::operator delete(void* object) { PoolsBySize::give(object); }

void Object::operator delete(void* object, World&) { operator delete(object); }

void Object::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    refreshHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::refreshHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !dying_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) world_->activate(*this);
    else world_->deactivate(*this);
    // A hook above may have changed this object's state again; children follow what holds now.
    std::vector<Object*> kids;
    kids.reserve(children_.size());
    for (auto& c : children_) kids.push_back(c.get());
    for (Object* c : kids)
        if (c->parent_ == this) c->refreshHierarchy(activeInHierarchy_);
}

Vec3 Object::worldScale() const {
    Vec3 s = transform_.localScale;
    for (Object* p = parent_; p; p = p->parent_) {
        s.x *= p->transform_.localScale.x;
        s.y *= p->transform_.localScale.y;
        s.z *= p->transform_.localScale.z;
    }
    return s;
}

Vec3 Object::worldPosition() const {
    if (!parent_) return transform_.localPosition;
    Vec3 ps = parent_->worldScale();
    Vec3 local = transform_.localPosition;
    // Only z rotations turn children (the widget canvas is flat); they add up along the ancestors.
    float degrees = 0;
    for (const Object* p = parent_; p; p = p->parent_) degrees += p->transform_.localRotation.z;
    float angle = degrees * static_cast<float>(M_PI) / 180.0f;
    float x = local.x * ps.x, y = local.y * ps.y;
    float rx = x * std::cos(angle) - y * std::sin(angle);
    float ry = x * std::sin(angle) + y * std::cos(angle);
    Vec3 origin = parent_->worldPosition();
    return {origin.x + rx, origin.y + ry, origin.z + local.z * ps.z};
}

Rect Object::worldRect() const {
    Vec3 p = worldPosition();
    Vec3 s = worldScale();
    return {p.x, p.y, transform_.size.x * std::abs(s.x), transform_.size.y * std::abs(s.y)};
}

Object* Object::child(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name && c->alive()) return c.get();
    return nullptr;
}

std::unique_ptr<Object> Object::detach() {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) throw std::logic_error("object " + name_ + " is not in the tree");
    std::unique_ptr<Object> self = std::move(*it);
    list.erase(it);
    return self;
}

void Object::setParent(Object* parent) {
    if (parent == parent_ || dying_) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("cannot make " + name_ + " a child of its own descendant");
    std::unique_ptr<Object> self = detach();
    parent_ = parent;
    (parent ? parent->children_ : world_->roots_).push_back(std::move(self));
    refreshHierarchy(parent ? parent->activeInHierarchy_ : true);
}

int Object::siblingIndex() const {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::setAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::rotate(it, it + 1, list.end());
}

void Object::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    component->lifetime_.begin(*world_->lifetimes_);
    Component& c = *component;
    components_.push_back(std::move(component));
    world_->registerComponent(c);
}

void Object::destroy() { world_->markForDestroy(*this); }

void Object::destroy(float delay) { world_->scheduleDestroy(*this, delay); }

}  // namespace sb
