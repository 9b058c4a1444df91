#include "services/appearance_choice.hpp"

#include "services/ui_builders.hpp"

#include <algorithm>

namespace sb {

float textScaleFor(int textSize) {
    constexpr float scales[] = {1.0f, 1.2f, 1.4f};
    return scales[std::clamp(textSize, 0, kLargestTextSize)];
}

void applyAppearance(World& world, int textSize, bool highContrast) {
    Appearance& look = world.appearance();
    look.setTextScale(textScaleFor(textSize));
    if (!highContrast) {
        look.useNormalColors();
        return;
    }
    namespace c = ui::colors;
    namespace s = ui::strongColors;
    const std::pair<Color, Color> swaps[] = {
        {c::paper, s::paper},         {c::ink, s::ink},     {c::softInk, s::softInk}, {c::action, s::action},
        {c::accentInk, s::accentInk}, {c::calm, s::calm},   {c::right, s::right},     {c::wrong, s::wrong},
        {c::warning, s::wrong},       {c::stamp, s::wrong},
        // The plain red of a memorizing countdown.
        {Color{1, 0, 0, 1}, s::wrong},
    };
    std::unordered_map<std::uint32_t, Color> strong;
    for (const auto& [normal, shown] : swaps) strong[rgbOf(normal)] = shown;
    look.setStrongColors(std::move(strong));
}

void applyStoredAppearance(World& world) {
    const PreferenceStore& prefs = world.preferences();
    applyAppearance(world, readComfort(prefs, comfort::textSize), readComfort(prefs, comfort::highContrast) != 0);
}

}  // namespace sb
