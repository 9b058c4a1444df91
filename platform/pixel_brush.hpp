#pragma once
#include "platform/geometry.hpp"
#include "platform/pixel_image.hpp"

#include <optional>
#include <vector>

namespace sb {

// Pixels from LEFT to RIGHT and TOP to BOTTOM, both ends included.
struct PixelBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return left > right || top > bottom; }
    bool operator==(const PixelBox&) const = default;
};
PixelBox unite(const PixelBox& a, const PixelBox& b);

PixelBox intersect(const PixelBox& a, const PixelBox& b);
// The whole of IMAGE.
inline PixelBox wholeOf(const PixelImage& image) { return {0, 0, image.width - 1, image.height - 1}; }

// Every pixel a line through POINTS with RADIUS can touch.
PixelBox strokeBox(const std::vector<Vec2>& points, float radius);

// A line through POINTS (pixel coordinates, y down) with round ends and joins, RADIUS pixels
// wide on each side, laid over IMAGE in COLOUR with smooth edges. Each pixel is covered once
// however many pieces of the line cross it, so a slow stroke is no darker than a quick one.
// One point paints a dot. With CLIP only the pixels in it change, each exactly as without it,
// so a part of a picture can be painted again alone.
void paintStroke(PixelImage& image, const std::vector<Vec2>& points, float radius, Color colour,
                 std::optional<PixelBox> clip = std::nullopt);

// The pixels of BOX (within both pictures, which have one size) copied from FROM into TO.
void copyBox(const PixelImage& from, PixelImage& to, PixelBox box);
// The pixels of BOX set to C.
void fillBox(PixelImage& image, PixelBox box, Color c);

}  // namespace sb
