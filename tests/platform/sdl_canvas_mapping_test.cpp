#include "platform/sdl/canvas_mapping.hpp"

#include <gtest/gtest.h>

namespace sb {
namespace {

struct FitCase {
    float width, height;
    float scale, offsetX, offsetY;
};

class CanvasFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFit, ScalesTheWholeCanvasInAndCentresIt) {
    const FitCase& c = GetParam();
    CanvasMapping m = CanvasMapping::fit(c.width, c.height);
    EXPECT_NEAR(m.scale, c.scale, 1e-5f);
    EXPECT_NEAR(m.offsetX, c.offsetX, 1e-3f);
    EXPECT_NEAR(m.offsetY, c.offsetY, 1e-3f);
    // The canvas corners land inside the output, and points come back where they started.
    Vec2 far = m.toOutput({1080, 1920});
    EXPECT_LE(far.x, c.width + 1e-3f);
    EXPECT_LE(far.y, c.height + 1e-3f);
    for (Vec2 p : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1080, 1920}, Vec2{123.5f, 1700.25f}}) {
        Vec2 back = m.toCanvas(m.toOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, CanvasFit,
                         ::testing::Values(FitCase{1080, 1920, 1, 0, 0},        // the reference itself
                                           FitCase{540, 960, 0.5f, 0, 0},       // half size, same shape
                                           FitCase{2160, 3840, 2, 0, 0},        // a sharp phone
                                           FitCase{1080, 2400, 1, 0, 240},      // a tall phone: bars above and below
                                           FitCase{1920, 1080, 0.5625f, 656.25f, 0},  // a landscape monitor
                                           FitCase{1000, 1000, 0.5208333f, 218.75f, 0}));

TEST(CanvasMapping, WindowPointInTheBarsMapsOutsideTheCanvas) {
    CanvasMapping m = CanvasMapping::fit(1920, 1080);
    Vec2 p = m.toCanvas({100, 540});
    EXPECT_LT(p.x, 0);
    EXPECT_NEAR(p.y, 960, 1e-3f);
}

}  // namespace
}  // namespace sb
