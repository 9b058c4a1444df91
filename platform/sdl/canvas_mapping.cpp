#include "platform/sdl/canvas_mapping.hpp"

#include <algorithm>

namespace sb {

CanvasMapping CanvasMapping::fit(float outputWidth, float outputHeight, Vec2 canvas) {
    CanvasMapping m;
    m.canvas = canvas;
    m.scale = std::max(0.0f, std::min(outputWidth / canvas.x, outputHeight / canvas.y));
    m.offsetX = (outputWidth - canvas.x * m.scale) / 2;
    m.offsetY = (outputHeight - canvas.y * m.scale) / 2;
    return m;
}

Vec2 CanvasMapping::toCanvas(Vec2 output) const {
    if (scale <= 0) return {};
    return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
}

Vec2 CanvasMapping::toOutput(Vec2 canvas) const { return {canvas.x * scale + offsetX, canvas.y * scale + offsetY}; }

}  // namespace sb
