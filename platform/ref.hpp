#pragma once
#include <memory>

namespace sb {

// Marks one engine thing as alive; handles watch it and read empty once it is gone.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    std::weak_ptr<void> watch() const { return token_; }
    bool alive() const { return token_ != nullptr; }
    void end() { token_.reset(); }

private:
    std::shared_ptr<void> token_;
};

// A weak handle to an object or component: empty after its target is destroyed,
// so a routine that outlives its target never touches freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), life_(target ? target->lifetime().watch() : std::weak_ptr<void>{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) : target_(other.get()), life_(other.get() ? other.get()->lifetime().watch() : std::weak_ptr<void>{}) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace sb
