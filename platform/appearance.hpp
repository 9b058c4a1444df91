#pragma once
#include "platform/geometry.hpp"

#include <cstdint>
#include <unordered_map>

namespace sb {

// How every screen is drawn for the person using the app: reading texts set larger where their
// box has room, and colours swapped for stronger ones. The backend reads it at each draw, so a
// change shows at once on every screen, those already built too.
class Appearance {
public:
    // How much larger reading texts are set: 1 as the screens were built.
    float textScale() const { return textScale_; }
    void setTextScale(float scale);
    // The strong palette: each colour among SWAPS' keys (0xRRGGBB) is drawn as its value, with its
    // own opacity kept, so fades and tints still work.
    void setStrongColors(std::unordered_map<std::uint32_t, Color> swaps);
    void useNormalColors() { swaps_.clear(); }
    bool strongColors() const { return !swaps_.empty(); }
    Color shown(Color c) const;

private:
    float textScale_ = 1;
    std::unordered_map<std::uint32_t, Color> swaps_;
};

// A colour's red, green and blue as 0xRRGGBB, each rounded to 8 bits.
std::uint32_t rgbOf(Color c);

}  // namespace sb
