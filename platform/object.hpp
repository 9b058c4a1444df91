#pragma once
#include "platform/component.hpp"
#include "platform/component_list.hpp"
#include "platform/geometry.hpp"
#include "platform/ref.hpp"

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace sb {

class World;

struct Transform {
    Vec3 localPosition;            // offset of the centre from the parent's centre
    Vec3 localScale{1, 1, 1};
    Vec3 localRotation;            // Euler angles in degrees
    Vec2 size{0, 0};               // width and height of the rectangle, for widgets
};

// A named node of the scene tree: active flag, transform, children, components.
// Kept small on purpose; everything else lives in components.
class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    // Objects live in their world's pool; the block remembers the pool, so deleting one needs no world.
    static void* operator new(std::size_t size, World& world);
    static void operator delete(void* object);
    static void operator delete(void* object, World& world);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    World& world() const { return *world_; }
    const Lifetime& lifetime() const { return lifetime_; }
    bool alive() const { return lifetime_.alive() && !dying_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Vec3 worldPosition() const;
    Vec3 worldScale() const;
    // The rectangle this object covers on the reference canvas, y upwards from the centre.
    Rect worldRect() const;

    Object* parent() const { return parent_; }
    // In sibling order (the draw order). While destruction runs it may still hold children that
    // are no longer alive().
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object* child(const std::string& name) const;
    // Moves this object under another parent (nullptr: a scene root), keeping its local transform.
    void setParent(Object* parent);
    int siblingIndex() const;
    void setAsLastSibling();

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "components come from pools of ordinary alignment");
        std::unique_ptr<T> owned(new (*world_) T(std::forward<Args>(args)...));
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (auto& c : children_)
            if (auto* t = c->alive() ? c->getComponentInChildren<T>() : nullptr) return t;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_.items(); }

    // Marks this object for destruction at the end of the frame.
    void destroy();
    // Destroys this object after DELAY seconds of game time.
    void destroy(float delay);

private:
    friend class World;
    void attach(std::unique_ptr<Component> component);
    void refreshHierarchy(bool parentActive);
    std::unique_ptr<Object> detach();

    // What destroying and the frame read come first, so that touching a cold object costs as
    // few cache lines as can be.
    World* world_;
    Lifetime lifetime_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;
    bool persistent_ = false;
    bool listedForCompaction_ = false;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    ComponentList components_;
    std::string name_;
    std::string tag_;
    Transform transform_;
};

}  // namespace sb
