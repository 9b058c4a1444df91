#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sb {

// A decoded picture: WIDTH × HEIGHT pixels, four bytes each in the order red, green, blue,
// alpha, rows top to bottom without padding. Backends turn it into what they draw with.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool opaque = false;  // no see-through pixel: may be drawn without blending

    std::size_t bytes() const { return rgba.size(); }
};

}  // namespace sb
