#pragma once
#include "platform/ref.hpp"

#include <cstddef>

namespace sb {

class Behaviour;
class Object;
class World;

// Something an object owns: a widget, a behaviour, an audio source.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    // Components live in their object's world's pools (Object::addComponent makes them there).
    static void* operator new(std::size_t size, World& world);
    static void operator delete(void* component);
    static void operator delete(void* component, World& world);

    Object& object() const { return *object_; }
    // The behaviour this component is, if it is one; cheaper than a dynamic_cast on hot paths.
    Behaviour* asBehaviour();
    World& world() const;
    const Lifetime& lifetime() const { return lifetime_; }
    bool alive() const { return lifetime_.alive(); }

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool on) { enabled_ = on; }

private:
    friend class Object;
    friend class World;
    friend class Behaviour;
    Object* object_ = nullptr;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool behaviour_ = false;
};

}  // namespace sb
