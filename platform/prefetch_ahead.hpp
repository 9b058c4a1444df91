#pragma once
#include "platform/object.hpp"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace sb {

// A walk over thousands of objects, once they no longer fit the cache, waits on memory for each
// in turn; asking for the ones a few steps ahead overlaps those waits. Prefetching never faults.
// On x86 it is spelt out, since the compiler may drop a builtin prefetch as an effectless call.
[[gnu::always_inline]] inline void prefetchLine(const void* address) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
    __builtin_prefetch(address);
#endif
}

// The first lines of THING, where objects and components keep what walks read.
[[gnu::always_inline]] inline void prefetchLines(const void* thing) {
    prefetchLine(thing);
    prefetchLine(static_cast<const char*>(thing) + 64);
    prefetchLine(static_cast<const char*>(thing) + 127);
}

// The head of an object: its world, lifetime and flags.
[[gnu::always_inline]] inline void prefetchHead(const Object* object) {
    prefetchLine(object);
    prefetchLine(reinterpret_cast<const char*>(object) + 47);
}

// Before visiting item I of N: asks for object I+16, and for the first component of object
// I+8, found through that object (asked for eight steps earlier). AT(J) gives object J, or null
// where it may not be read.
template <class At>
void prefetchAhead(std::size_t i, std::size_t n, const At& at) {
    constexpr std::size_t kFar = 32, kNear = 16;
    if (i + kFar < n)
        if (const Object* o = at(i + kFar)) prefetchLines(o);
    if (i + kNear < n)
        if (const Object* o = at(i + kNear)) {
            std::span<const std::unique_ptr<Component>> parts = o->components();
            if (parts.size() > 0) prefetchLines(parts.data()->get());
        }
}

// Frees the objects of LIST in their order, then empties it.
inline void freeInOrder(std::vector<std::unique_ptr<Object>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        prefetchAhead(i, list.size(), [&](std::size_t j) { return list[j].get(); });
        list[i].reset();
    }
    list.clear();
}

}  // namespace sb
