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

}  // namespace

void paintStroke(PixelImage& image, const std::vector<Vec2>& points, float radius, Color colour) {
    if (points.empty() || image.width <= 0 || image.height <= 0) return;
    const float reach = radius + 1;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (Vec2 p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const int left = std::max(0, static_cast<int>(std::floor(minX - reach)));
    const int top = std::max(0, static_cast<int>(std::floor(minY - reach)));
    const int right = std::min(image.width - 1, static_cast<int>(std::ceil(maxX + reach)));
    const int bottom = std::min(image.height - 1, static_cast<int>(std::ceil(maxY + reach)));
    if (left > right || top > bottom) return;

    // How much of each pixel of the stroke's box the stroke covers, 0 to 1.
    const int boxWidth = right - left + 1;
    std::vector<float> cover(static_cast<std::size_t>(boxWidth) * (bottom - top + 1), 0.0f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[i + 1 < points.size() ? i + 1 : i];
        const int x0 = std::max(left, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
        const int x1 = std::min(right, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)));
        const int y0 = std::max(top, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
        const int y1 = std::min(bottom, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float d = distanceToSegment({x + 0.5f, y + 0.5f}, a, b);
                float& c = cover[static_cast<std::size_t>(y - top) * boxWidth + (x - left)];
                c = std::max(c, std::clamp(radius + 0.5f - d, 0.0f, 1.0f));
            }
    }

    const float ink[3] = {colour.b * 255, colour.g * 255, colour.r * 255};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const float c = cover[static_cast<std::size_t>(y - top) * boxWidth + (x - left)] * colour.a;
            if (c <= 0) continue;
            std::uint8_t* px = &image.bgra[(static_cast<std::size_t>(y) * image.width + x) * 4];
            for (int k = 0; k < 3; ++k) px[k] = static_cast<std::uint8_t>(std::lround(px[k] + (ink[k] - px[k]) * c));
            px[3] = static_cast<std::uint8_t>(std::lround(px[3] + (255 - px[3]) * c));
        }
}

}  // namespace sb
