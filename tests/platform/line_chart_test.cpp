#include "platform/line_chart.hpp"
#include "platform/headless/headless_world.hpp"
#include "platform/png_decoder.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/ui_events.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;

TEST(RoundChartTop, ReachesTheHighestValueOnRoundSteps) {
    struct Case {
        float highest;
        float top;
    } cases[] = {{0, 4}, {100, 100}, {101, 120}, {480, 600}, {450, 600}, {1000, 1000}, {1210, 1600}, {29000, 32000}};
    for (const Case& c : cases) EXPECT_EQ(roundChartTop(c.highest, 4), c.top) << c.highest;
}

// Points stand in their slot's place from left to right and at their value's height; a slot
// without a value has none, and a value beyond the top is drawn at the top.
TEST(ChartShape, APointPerValueAtItsSlotAndHeight) {
    LineChart chart;
    chart.values = {100, std::nullopt, 0, 400, 600};
    chart.top = 400;
    chart.unit = "점";
    chart.slotLabels = {{0, "처음"}, {4, "오늘"}};
    const ChartShape s = chartShape(chart, {0, 0, 1000, 700});
    EXPECT_THAT(s.pointSlots, ElementsAre(0, 2, 3, 4));
    ASSERT_EQ(s.points.size(), 4u);
    const float bottom = s.gridY.front(), top = s.gridY.back();
    EXPECT_FLOAT_EQ(s.points[0].y, bottom + (top - bottom) / 4);
    EXPECT_FLOAT_EQ(s.points[1].y, bottom);
    EXPECT_FLOAT_EQ(s.points[2].y, top);
    EXPECT_FLOAT_EQ(s.points[3].y, top);
    EXPECT_LT(s.points[0].x, s.points[1].x);
    EXPECT_FLOAT_EQ(s.points[1].x - s.points[0].x, 2 * (s.points[2].x - s.points[1].x));
    std::vector<std::string> texts;
    for (const ChartText& t : s.texts) texts.push_back(t.text);
    EXPECT_THAT(texts, ElementsAre("0점", "100점", "200점", "300점", "400점", "처음", "오늘", "600점"));
    for (const ChartText& t : s.texts) {
        EXPECT_GE(t.rect.cx - t.rect.w / 2, -500.5f) << t.text;
        EXPECT_LE(t.rect.cx + t.rect.w / 2, 500.5f) << t.text;
    }
}

// The backend draws the points where the shape puts them: the off-screen picture shows the
// line's colour at each point and the paper at the empty slot.
TEST(ChartShape, TheOffScreenPictureDrawsThePointsWhereTheShapePutsThem) {
    HeadlessWorld hw = makeHeadlessWorld();
    Object& o = hw.world->create("chart");
    o.transform().size = {1000, 700};
    o.addComponent<Image>().color = Color::rgb(0xFFFFFF);
    auto& chart = o.addComponent<LineChart>();
    chart.values = {100, std::nullopt, 300, 200};
    chart.top = 400;
    chart.labelLastPoint = false;
    const auto file = test::freshTempDir("line-chart") / "chart.png";
    ASSERT_TRUE(renderToPng(*hw.world, file)) << "the off-screen canvas needs a Korean font";
    const PixelImage picture = decodePng(file).value_or(PixelImage{});
    ASSERT_GT(picture.width, 0);
    auto colourAt = [&](Vec2 world) {
        const Vec2 p = worldToCanvas(world, hw.world->canvasSize());
        const std::uint8_t* px = &picture.bgra[(std::size_t(p.y) * picture.width + std::size_t(p.x)) * 4];
        return Color::rgb(px[2] << 16 | px[1] << 8 | px[0]);
    };
    const ChartShape shape = chartShape(chart, o.worldRect());
    for (Vec2 p : shape.points) EXPECT_EQ(colourAt(p), chart.lineColor) << p.x << "," << p.y;
    const float emptyX = (shape.points[0].x + shape.points[1].x) / 2;
    EXPECT_EQ(colourAt({emptyX, shape.gridY.back() - 20}), Color::rgb(0xFFFFFF));
}

}  // namespace
}  // namespace sb
