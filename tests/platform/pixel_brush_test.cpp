#include "platform/pixel_brush.hpp"

#include <gtest/gtest.h>

namespace sb {
namespace {

PixelImage white(int w, int h) { return {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 255), true}; }

TEST(PaintStroke, ASlowLineIsTheSameAsAQuickOneAndStaysInsideItsWidth) {
    const Color ink{0, 0, 1, 1};
    PixelImage quick = white(100, 40), slow = white(100, 40);
    paintStroke(quick, {{10, 20}, {90, 20}}, 6, ink);
    std::vector<Vec2> many;
    for (int x = 10; x <= 90; ++x) many.push_back({static_cast<float>(x), 20});
    paintStroke(slow, many, 6, ink);
    EXPECT_EQ(slow.bgra, quick.bgra) << "pieces that overlap cover a pixel once";
    auto at = [&](int x, int y) { return quick.bgra[(static_cast<std::size_t>(y) * 100 + x) * 4]; };
    EXPECT_EQ(at(50, 20), 255) << "blue channel full on the line";
    EXPECT_EQ(quick.bgra[(20 * 100 + 50) * 4 + 2], 0) << "no red left on the line";
    EXPECT_EQ(quick.bgra[(5 * 100 + 50) * 4 + 2], 255) << "beyond the width the paper is untouched";
    EXPECT_EQ(quick.bgra[(20 * 100 + 98) * 4 + 2], 255);
}

TEST(PaintStroke, PaintingAPartAgainGivesThatPartExactlyAndTouchesNothingElse) {
    const std::vector<Vec2> line{{5, 5}, {60, 30}, {90, 8}};
    const Color ink{0.8f, 0.2f, 0.1f, 1};
    PixelImage whole = white(100, 40), part = white(100, 40);
    paintStroke(whole, line, 7, ink);
    const PixelBox clip{30, 10, 70, 35};
    paintStroke(part, line, 7, ink, clip);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * 100 + x) * 4;
            const bool inside = x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom;
            ASSERT_EQ(part.bgra[at + 1], inside ? whole.bgra[at + 1] : 255) << x << "," << y;
        }
}

TEST(PaintStroke, ADotAndALineOffThePaperAreSafe) {
    PixelImage img = white(20, 20);
    paintStroke(img, {{-50, -50}, {-40, -45}}, 5, {0, 0, 0, 1});
    EXPECT_EQ(img.bgra, white(20, 20).bgra);
    paintStroke(img, {{10, 10}}, 3, {0, 0, 0, 1});
    EXPECT_EQ(img.bgra[(10 * 20 + 10) * 4], 0) << "one point paints a dot";
}

}  // namespace
}  // namespace sb
