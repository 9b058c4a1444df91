#include "platform/sdl/canvas_mapping.hpp"

#include "platform/ui_events.hpp"

#include <algorithm>

namespace sb {

CanvasMapping CanvasMapping::fit(float outputWidth, float outputHeight) {
    CanvasMapping m;
    m.scale = std::max(0.0f, std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight));
    m.offsetX = (outputWidth - kCanvasWidth * m.scale) / 2;
    m.offsetY = (outputHeight - kCanvasHeight * m.scale) / 2;
    return m;
}

Vec2 CanvasMapping::toCanvas(Vec2 output) const {
    if (scale <= 0) return {};
    return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
}

Vec2 CanvasMapping::toOutput(Vec2 canvas) const { return {canvas.x * scale + offsetX, canvas.y * scale + offsetY}; }

}  // namespace sb
