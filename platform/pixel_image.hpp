#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sb {

// A decoded picture: WIDTH × HEIGHT pixels, four bytes each in the order blue, green, red,
// alpha, rows top to bottom without padding. On little-endian machines that is SDL's ARGB8888,
// the order renderers draw from without converting.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgra;
    bool opaque = false;  // no see-through pixel: may be drawn without blending

    std::size_t bytes() const { return bgra.size(); }
};

}  // namespace sb
