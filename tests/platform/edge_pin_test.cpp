#include "platform/edge_pin.hpp"
#include "platform/ui_events.hpp"
#include "support/world_fixture.hpp"

namespace sb {
namespace {

// A page laid out on the reference canvas: a stretched root, a bar along its top edge, a button
// on its bottom edge, a card in the middle and a stretched backdrop on the card's parent.
class EdgePinTest : public test::WorldTest {
protected:
    Object& boxed(const std::string& name, Object* parent, Rect r) {
        Object& o = world().create(name, parent);
        o.transform().localPosition = {r.cx, r.cy, 0};
        o.transform().size = {r.w, r.h};
        return o;
    }
    void build() {
        page = &pin(boxed("page", nullptr, {0, 0, kCanvasWidth, kCanvasHeight}), Edge::Fill);
        bar = &pin(boxed("bar", page, {0, 850, kCanvasWidth, 220}), Edge::Top);
        button = &pin(boxed("button", page, {0, -865, 600, 150}), Edge::Bottom);
        card = &boxed("card", page, {0, 100, 900, 800});
        // Under the card, which does not grow: nothing to follow.
        inner = &pin(boxed("inner", card, {0, 300, 800, 100}), Edge::Top);
    }
    float top(const Object& o) const { return o.worldRect().cy + o.worldRect().h / 2; }
    float bottom(const Object& o) const { return o.worldRect().cy - o.worldRect().h / 2; }

    Object *page = nullptr, *bar = nullptr, *button = nullptr, *card = nullptr, *inner = nullptr;
};

TEST_F(EdgePinTest, PinnedObjectsKeepToTheirEdgesOfATallerCanvasAndTheMiddleStays) {
    const struct Case {
        Vec2 screen;
        float canvasHeight;
    } cases[] = {
        {{1080, 1920}, 1920}, {{1080, 2160}, 2160}, {{1440, 2960}, 2220},
        {{1440, 2560}, 1920},  // 16:9 though 2560 high: the reference canvas
        {{1920, 1080}, 1920},  // wider than tall: fitted whole, bars at the sides
        {{1080, 1920}, 1920},  // back again: everything where it was laid out
    };
    build();
    for (bool builtTall : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y << (builtTall ? " built tall" : ""));
            world().setScreenSize(c.screen);
            EXPECT_EQ(world().canvasSize(), (Vec2{kCanvasWidth, c.canvasHeight}));
            EXPECT_FLOAT_EQ(page->transform().size.y, c.canvasHeight);
            EXPECT_FLOAT_EQ(top(*bar), c.canvasHeight / 2);
            EXPECT_FLOAT_EQ(bar->transform().size.y, 220);
            EXPECT_FLOAT_EQ(bottom(*button), -c.canvasHeight / 2 + 20);
            EXPECT_EQ(card->worldRect().cy, 100);
            EXPECT_EQ(inner->worldRect().cy, 400);
        }
        // The same page built while the canvas is already tall ends up alike.
        world().destroyImmediate(*page);
        world().setScreenSize({1440, 2960});
        build();
    }
}

TEST_F(EdgePinTest, ABackdropWithAFactorGrowsByThatManyTimesItsParentsGrowth) {
    build();
    Object& backdrop = pin(boxed("backdrop", page, {0, 0, 1800, 3200}), Edge::Fill, 1 / 0.6f);
    world().setScreenSize({1080, 2400});
    EXPECT_FLOAT_EQ(backdrop.transform().size.y, 2400 / 0.6f);
    EXPECT_FLOAT_EQ(backdrop.transform().size.x, 1800);
}

TEST_F(EdgePinTest, ATapAtAPinnedButtonsPlaceOnATallCanvasFindsIt) {
    world().setScreenSize({1440, 2960});
    build();
    button->addComponent<Button>();
    // Its centre, 20 + 75 units up from the bottom of a 2220-unit canvas, in canvas points (y down).
    EXPECT_EQ(hitTest(world(), {540, 2220 - 95}), button);
    EXPECT_EQ(hitTest(world(), {540, 1920 - 95}), nullptr) << "where it stood on the reference canvas";
}

}  // namespace
}  // namespace sb
