#pragma once
#include "platform/geometry.hpp"

namespace sb {

// How the 1080 × 1920 reference canvas sits in an output of any size: scaled to fit whole,
// centred, with bars on the two sides that are too long.
struct CanvasMapping {
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;

    static CanvasMapping fit(float outputWidth, float outputHeight);
    // Output point (pixels or window points, y down) to canvas point (y down from the top-left).
    Vec2 toCanvas(Vec2 output) const;
    Vec2 toOutput(Vec2 canvas) const;
};

}  // namespace sb
