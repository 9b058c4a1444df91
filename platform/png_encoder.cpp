#include "platform/png_encoder.hpp"

#include <png.h>

namespace sb {

std::optional<std::string> encodePng(int width, int height, const void* bgra, int stride, std::string* why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_BGRA;
    // The first call only measures; the second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, bgra, stride, nullptr)) {
        std::string bytes(size, '\0');
        if (png_image_write_to_memory(&image, bytes.data(), &size, 0, bgra, stride, nullptr)) {
            bytes.resize(size);
            return bytes;
        }
    }
    if (why) *why = image.message;
    png_image_free(&image);
    return std::nullopt;
}

}  // namespace sb
