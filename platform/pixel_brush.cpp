#include "platform/pixel_brush.hpp"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    float t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

PixelBox segmentBox(Vec2 a, Vec2 b, float radius) {
    const float reach = radius + 1;
    return {static_cast<int>(std::floor(std::min(a.x, b.x) - reach)),
            static_cast<int>(std::floor(std::min(a.y, b.y) - reach)),
            static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)),
            static_cast<int>(std::ceil(std::max(a.y, b.y) + reach))};
}

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

PixelBox unite(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

PixelBox strokeBox(const std::vector<Vec2>& points, float radius) {
    PixelBox box;
    for (Vec2 p : points) box = unite(box, segmentBox(p, p, radius));
    return box;
}

void paintStroke(PixelImage& image, const std::vector<Vec2>& points, float radius, Color colour,
                 std::optional<PixelBox> clip) {
    PixelBox box = intersect(strokeBox(points, radius), wholeOf(image));
    if (clip) box = intersect(box, *clip);
    if (box.empty()) return;

    // How much of each pixel of the box the stroke covers, 0 to 1.
    const int boxWidth = box.right - box.left + 1;
    std::vector<float> cover(static_cast<std::size_t>(boxWidth) * (box.bottom - box.top + 1), 0.0f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[i + 1 < points.size() ? i + 1 : i];
        const PixelBox part = intersect(segmentBox(a, b, radius), box);
        for (int y = part.top; y <= part.bottom; ++y)
            for (int x = part.left; x <= part.right; ++x) {
                const float d = distanceToSegment({x + 0.5f, y + 0.5f}, a, b);
                float& c = cover[static_cast<std::size_t>(y - box.top) * boxWidth + (x - box.left)];
                c = std::max(c, std::clamp(radius + 0.5f - d, 0.0f, 1.0f));
            }
    }

    const float ink[3] = {colour.b * 255, colour.g * 255, colour.r * 255};
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x) {
            const float c = cover[static_cast<std::size_t>(y - box.top) * boxWidth + (x - box.left)] * colour.a;
            if (c <= 0) continue;
            std::uint8_t* px = &image.bgra[(static_cast<std::size_t>(y) * image.width + x) * 4];
            for (int k = 0; k < 3; ++k) px[k] = static_cast<std::uint8_t>(std::lround(px[k] + (ink[k] - px[k]) * c));
            px[3] = static_cast<std::uint8_t>(std::lround(px[3] + (255 - px[3]) * c));
        }
}

void copyBox(const PixelImage& from, PixelImage& to, PixelBox box) {
    box = intersect(intersect(box, wholeOf(from)), wholeOf(to));
    if (box.empty() || from.width != to.width) return;
    const std::size_t row = static_cast<std::size_t>(from.width) * 4;
    const std::size_t length = static_cast<std::size_t>(box.right - box.left + 1) * 4;
    for (int y = box.top; y <= box.bottom; ++y) {
        const std::size_t at = y * row + static_cast<std::size_t>(box.left) * 4;
        std::copy_n(from.bgra.begin() + at, length, to.bgra.begin() + at);
    }
}

void fillBox(PixelImage& image, PixelBox box, Color c) {
    box = intersect(box, wholeOf(image));
    const std::uint8_t px[4] = {byte(c.b), byte(c.g), byte(c.r), byte(c.a)};
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x)
            std::copy_n(px, 4, image.bgra.begin() + (static_cast<std::size_t>(y) * image.width + x) * 4);
}

}  // namespace sb
