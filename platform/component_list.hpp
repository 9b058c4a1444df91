#pragma once
#include "platform/component.hpp"

#include <algorithm>
#include <memory>
#include <span>

namespace sb {

// An object's components in the order they were added. Most objects have one, kept in place, so
// an object costs no separate allocation for its list; more move to the heap.
class ComponentList {
public:
    using Owned = std::unique_ptr<Component>;

    ComponentList() = default;
    ~ComponentList() { clear(); }
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    std::span<const Owned> items() const { return {data_, size_}; }
    const Owned* begin() const { return data_; }
    const Owned* end() const { return data_ + size_; }

    void push_back(Owned component) {
        if (size_ == capacity_) grow();
        data_[size_++] = std::move(component);
    }
    // Takes COMPONENT out of the list, keeping the others' order, and hands it over.
    Owned take(const Component& component) {
        Owned* end = data_ + size_;
        Owned* it = std::find_if(data_, end, [&](const Owned& c) { return c.get() == &component; });
        if (it == end) return nullptr;
        Owned taken = std::move(*it);
        std::move(it + 1, end, it);
        --size_;
        return taken;
    }
    // Destroys the components in the order they were added.
    void clear() {
        for (std::size_t i = 0; i < size_; ++i) data_[i].reset();
        size_ = 0;
        if (data_ != &first_) delete[] data_;
        data_ = &first_, capacity_ = 1;
    }

private:
    void grow() {
        auto* bigger = new Owned[capacity_ * 2];
        std::move(data_, data_ + size_, bigger);
        if (data_ != &first_) delete[] data_;
        data_ = bigger;
        capacity_ *= 2;
    }

    Owned first_;
    Owned* data_ = &first_;
    std::size_t size_ = 0, capacity_ = 1;
};

}  // namespace sb
