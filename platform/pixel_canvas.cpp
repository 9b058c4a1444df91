#include "platform/pixel_canvas.hpp"

#include "platform/object.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace sb {
namespace {

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

PixelCanvas::PixelCanvas() {
    static std::atomic<std::uint64_t> next{1};
    id_ = next++;
}

void PixelCanvas::reset(int width, int height, Color paper) {
    image_.width = width;
    image_.height = height;
    image_.bgra.assign(static_cast<std::size_t>(width) * height * 4, 0);
    fill(paper);
}

void PixelCanvas::fill(Color c) {
    const std::uint8_t px[4] = {byte(c.b), byte(c.g), byte(c.r), byte(c.a)};
    for (std::size_t i = 0; i < image_.bgra.size(); i += 4) std::copy(px, px + 4, image_.bgra.begin() + i);
    image_.opaque = px[3] == 255;
    changed();
}

bool DragArea::takes() const { return alive() && enabled() && interactable && object().activeInHierarchy(); }

}  // namespace sb
