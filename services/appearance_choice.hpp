#pragma once
#include "platform/world.hpp"
#include "services/comfort_settings.hpp"

namespace sb {

// The text sizes a person can choose, by the numbers the preference store keeps: 0 보통,
// 1 크게, 2 아주 크게.
inline constexpr int kLargestTextSize = comfort::textSize.highest;
// How much larger reading texts are set at TEXT_SIZE (brought into range).
float textScaleFor(int textSize);

// Shows every screen, those already built too, with reading texts at TEXT_SIZE and, when
// HIGH_CONTRAST, in the strong colours.
void applyAppearance(World& world, int textSize, bool highContrast);
// The same with the text size and contrast the person chose, as the preference store keeps them.
void applyStoredAppearance(World& world);

}  // namespace sb
