#pragma once
#include "platform/geometry.hpp"
#include "platform/pixel_image.hpp"

#include <vector>

namespace sb {

// A line through POINTS (pixel coordinates, y down) with round ends and joins, RADIUS pixels
// wide on each side, laid over IMAGE in COLOUR with smooth edges. Each pixel is covered once
// however many pieces of the line cross it, so a slow stroke is no darker than a quick one.
// One point paints a dot.
void paintStroke(PixelImage& image, const std::vector<Vec2>& points, float radius, Color colour);

}  // namespace sb
