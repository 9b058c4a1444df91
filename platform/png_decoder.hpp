#pragma once
#include "platform/pixel_image.hpp"

#include <filesystem>
#include <optional>

namespace sb {

// Decodes the PNG file at FILE into BGRA pixels; nothing when it cannot be read or is no PNG.
std::optional<PixelImage> decodePng(const std::filesystem::path& file);

}  // namespace sb
