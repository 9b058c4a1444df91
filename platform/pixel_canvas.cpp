#include "platform/pixel_canvas.hpp"

#include "platform/object.hpp"
#include "platform/pixel_brush.hpp"

#include <atomic>

namespace sb {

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
    fillBox(image_, wholeOf(image_), c);
    image_.opaque = c.a >= 1;
    changed();
}

bool DragArea::takes() const { return alive() && enabled() && interactable && object().activeInHierarchy(); }

}  // namespace sb
