#include "platform/sdl/canvas_mapping.hpp"

#include <gtest/gtest.h>

namespace sb {
namespace {

struct FitCase {
    float width, height;
    float canvasHeight;  // the canvas a window of that shape shows
    float scale, offsetX, offsetY;
};

class CanvasFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFit, ScalesTheWholeCanvasInAndCentresIt) {
    const FitCase& c = GetParam();
    const Vec2 canvas = canvasSizeFor({c.width, c.height});
    EXPECT_EQ(canvas, (Vec2{1080, c.canvasHeight}));
    CanvasMapping m = CanvasMapping::fit(c.width, c.height, canvas);
    EXPECT_NEAR(m.scale, c.scale, 1e-5f);
    EXPECT_NEAR(m.offsetX, c.offsetX, 1e-3f);
    EXPECT_NEAR(m.offsetY, c.offsetY, 1e-3f);
    // The canvas corners land inside the output, and points come back where they started.
    Vec2 far = m.toOutput(canvas);
    EXPECT_LE(far.x, c.width + 1e-3f);
    EXPECT_LE(far.y, c.height + 1e-3f);
    for (Vec2 p : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1080, 1920}, Vec2{123.5f, 1700.25f}}) {
        Vec2 back = m.toCanvas(m.toOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, CanvasFit,
                         ::testing::Values(FitCase{1080, 1920, 1920, 1, 0, 0},    // the reference itself
                                           FitCase{540, 960, 1920, 0.5f, 0, 0},   // half size, same shape
                                           FitCase{2160, 3840, 1920, 2, 0, 0},    // a sharp phone
                                           // Taller phones: the canvas grows with them, no bars.
                                           FitCase{1080, 2160, 2160, 1, 0, 0}, FitCase{1080, 2400, 2400, 1, 0, 0},
                                           FitCase{1440, 2960, 2220, 1.3333333f, 0, 0},
                                           // Wider ones: the reference canvas with bars at the sides.
                                           FitCase{1440, 2560, 1920, 1.3333333f, 0, 0},
                                           FitCase{1920, 1080, 1920, 0.5625f, 656.25f, 0},  // a landscape monitor
                                           FitCase{1000, 1000, 1920, 0.5208333f, 218.75f, 0}));

TEST(CanvasMapping, WindowPointInTheBarsMapsOutsideTheCanvas) {
    CanvasMapping m = CanvasMapping::fit(1920, 1080, canvasSizeFor({1920, 1080}));
    Vec2 p = m.toCanvas({100, 540});
    EXPECT_LT(p.x, 0);
    EXPECT_NEAR(p.y, 960, 1e-3f);
}

}  // namespace
}  // namespace sb
