#pragma once
#include "platform/world.hpp"

namespace sb {

// The settings page's rows for the text size (보통, 크게, 아주 크게) and the high-contrast
// colours, added to its list ROWS; a choice shows on every screen at once.
void addAppearanceRows(World& world, Object& rows);

}  // namespace sb
