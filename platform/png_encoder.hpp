#pragma once
#include "platform/pixel_image.hpp"

#include <optional>
#include <string>

namespace sb {

// The bytes of a PNG file of WIDTH × HEIGHT pixels read from BGRA (four bytes a pixel, blue
// first; rows STRIDE bytes apart). Nothing when libpng refuses; WHY then says why.
std::optional<std::string> encodePng(int width, int height, const void* bgra, int stride, std::string* why = nullptr);
inline std::optional<std::string> encodePng(const PixelImage& image, std::string* why = nullptr) {
    return encodePng(image.width, image.height, image.bgra.data(), image.width * 4, why);
}

}  // namespace sb
