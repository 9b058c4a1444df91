#include "platform/appearance.hpp"

#include <algorithm>
#include <cmath>

namespace sb {

std::uint32_t rgbOf(Color c) {
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

void Appearance::setTextScale(float scale) { textScale_ = std::max(1.0f, scale); }

void Appearance::setStrongColors(std::unordered_map<std::uint32_t, Color> swaps) { swaps_ = std::move(swaps); }

Color Appearance::shown(Color c) const {
    if (swaps_.empty()) return c;
    auto found = swaps_.find(rgbOf(c));
    if (found == swaps_.end()) return c;
    Color strong = found->second;
    strong.a = c.a;
    return strong;
}

}  // namespace sb
