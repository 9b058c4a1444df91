#pragma once
#include "platform/geometry.hpp"
#include "platform/ui_events.hpp"

namespace sb {

// How a canvas (the world's: see canvasSizeFor) sits in an output of any size: scaled to fit
// whole, centred, with bars on the two sides that are too long.
struct CanvasMapping {
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;
    Vec2 canvas{kCanvasWidth, kCanvasHeight};

    static CanvasMapping fit(float outputWidth, float outputHeight, Vec2 canvas);
    // Output point (pixels or window points, y down) to canvas point (y down from the top-left).
    Vec2 toCanvas(Vec2 output) const;
    Vec2 toOutput(Vec2 canvas) const;
};

}  // namespace sb
