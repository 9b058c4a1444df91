#pragma once
#include "platform/object.hpp"

#include <initializer_list>

namespace sb {

// Showing and hiding the panels a controller holds; a reference the scene left empty is skipped.
inline void show(const Ref<Object>& o) {
    if (o) o->setActive(true);
}
inline void hide(const Ref<Object>& o) {
    if (o) o->setActive(false);
}
inline void hideAll(std::initializer_list<const Ref<Object>*> panels) {
    for (const Ref<Object>* o : panels) hide(*o);
}
// One panel makes way for another.
inline void switchPanel(const Ref<Object>& from, const Ref<Object>& to) {
    hide(from);
    show(to);
}

}  // namespace sb
