#pragma once
#include "platform/lifetime_table.hpp"

#include <memory>

namespace sb {

// Marks one engine thing as alive, from begin() until end() or its destruction; handles watch it
// and read empty once it is gone. Its slot is in its world's table, so beginning costs no
// allocation of its own.
class Lifetime {
public:
    Lifetime() = default;
    ~Lifetime() { end(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void begin(LifetimeTable& table) {
        end();
        mark_ = table.begin();
        table_ = &table;
    }
    void end() {
        if (alive()) table_->end(mark_.slot);
        table_ = nullptr;
    }
    bool alive() const { return table_ && table_->open(); }
    LifetimeTable::Mark mark() const { return mark_; }

    struct Watch {
        std::shared_ptr<const LifetimeTable> table;
        LifetimeTable::Mark mark{};
    };
    Watch watch() const { return alive() ? Watch{table_->shared_from_this(), mark_} : Watch{}; }

private:
    LifetimeTable* table_ = nullptr;
    LifetimeTable::Mark mark_{};
};

// A weak handle to an object or component: empty after its target is destroyed,
// so a routine that outlives its target never touches freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), watch_(target ? target->lifetime().watch() : Lifetime::Watch{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return watch_.table && watch_.table->holds(watch_.mark) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    Lifetime::Watch watch_;
};

}  // namespace sb
