#pragma once
#include "platform/world.hpp"

#include <functional>
#include <string>

namespace sb {

// Empties LIST and lets FILL, which reads TABLE, fill it again. When FILL throws, the list stays
// empty, the reason goes to the log and LOAD_FAIL (if any) is shown instead; otherwise it is hidden.
void refillFromTable(World& world, Object& list, Object* loadFail, const std::string& table,
                     const std::function<void()>& fill);

// A wide button of a list: TITLE in bold and, beneath it, the smaller NOTE (its label "note").
Object& listEntry(World& world, Object& list, const std::string& name, const std::string& title,
                  const std::string& note);

}  // namespace sb
