#pragma once
#include "platform/object.hpp"

namespace sb {

// Showing and hiding the panels a controller holds; a reference the scene left empty is skipped.
inline void show(const Ref<Object>& o) {
    if (o) o->setActive(true);
}
inline void hide(const Ref<Object>& o) {
    if (o) o->setActive(false);
}

}  // namespace sb
