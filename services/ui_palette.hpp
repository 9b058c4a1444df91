#pragma once
#include "platform/geometry.hpp"

namespace sb::palette {

// Colours shared by the screens; text and fill pairs keep a contrast older eyes can read.
inline constexpr Color ink{0.13f, 0.13f, 0.13f, 1};       // dark text on light fills
inline constexpr Color paper{1, 1, 1, 1};                  // cards and white text
inline constexpr Color dim{0, 0, 0, 0.6f};                 // backdrop behind popups
inline constexpr Color accent{0.0f, 0.36f, 0.66f, 1};      // main action, under white text
inline constexpr Color quiet{0.88f, 0.89f, 0.91f, 1};      // second action, under dark text
inline constexpr Color muted{0.33f, 0.33f, 0.36f, 1};      // captions on white

}  // namespace sb::palette
