#include "platform/edge_pin.hpp"
#include "services/ui_builders.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"
#include "support/page_walk.hpp"
#include "support/scene_fixture.hpp"
#include "support/screen_check.hpp"

#include <functional>
#include <string>

namespace sb {
namespace {

float top(const Object& o) { return o.worldRect().cy + o.worldRect().h / 2; }
float bottom(const Object& o) { return o.worldRect().cy - o.worldRect().h / 2; }

template <class T, class F>
void forEachShown(Object& o, const F& f) {
    if (!o.activeInHierarchy()) return;
    if (auto* t = o.getComponent<T>()) f(*t);
    for (auto& c : o.children())
        if (c->alive()) forEachShown<T>(*c, f);
}

// Every page of a scene on a phone of SCREEN's shape (the scene built on the reference canvas,
// the pages that fill when first shown built on the phone's): the title bars touch the top of the
// canvas, bottom buttons its bottom, long lists are as tall as the screen allows, and no text
// runs off or over another. Returns how many long lists it saw.
int walkTall(World& world, Vec2 screen, const std::function<void()>& settle) {
    world.setScreenSize(screen);
    const float half = world.canvasSize().y / 2;
    // A screen 2160 pixels or more high has its lists 200 units taller, when the canvas grew that much.
    const float longer = screen.y >= 2160 && half * 2 - kCanvasHeight >= 200 ? 200 : 0;
    test::ScreenCheck check;
    int lists = 0;
    EXPECT_TRUE(test::everyPage(world, settle, [&](Object& page) {
        SCOPED_TRACE(page.name());
        if (Object* bar = page.child("titleBar")) EXPECT_FLOAT_EQ(top(*bar), half);
        if (Object* quit = page.child("quitBtn")) EXPECT_FLOAT_EQ(bottom(*quit), -half + (page.name() == "main" ? 90 : 20));
        forEachShown<ScrollFitting>(page, [&](ScrollFitting& f) {
            ++lists;
            Object& list = *f.target;
            EXPECT_FLOAT_EQ(list.transform().size.y, static_cast<float>(f.size1) + longer) << list.name();
            // Grown, a list keeps clear of what is pinned above and below it.
            for (auto& sibling : list.parent()->children())
                if (longer > 0 && sibling->activeInHierarchy() && sibling->getComponent<EdgePin>())
                    EXPECT_FALSE(list.worldRect().overlaps(sibling->worldRect())) << list.name() << " runs under " << sibling->name();
        });
        const std::string fault = check.overflow(world);
        EXPECT_EQ(fault, "") << check.keepPicture(world, page.name());
        return fault.empty();
    }));
    return lists;
}

const Vec2 kPhones[] = {{1080, 1920}, {1080, 2160}, {1440, 2960}, {1440, 2560}};
std::string phoneName(const ::testing::TestParamInfo<Vec2>& info) {
    return std::to_string(static_cast<int>(info.param.x)) + "x" + std::to_string(static_cast<int>(info.param.y));
}

class TallMenu : public test::MainMenuSceneTest, public ::testing::WithParamInterface<Vec2> {};

TEST_P(TallMenu, EveryPageKeepsItsBarsAtTheEdgesAndItsListsInTheRoomBetween) {
    EXPECT_GE(walkTall(world(), GetParam(), [this] { frames(2); }), 5) << "the walk saw the long lists";
}

INSTANTIATE_TEST_SUITE_P(Phones, TallMenu, ::testing::ValuesIn(kPhones), phoneName);

class TallTitle : public test::TitleSceneTest, public ::testing::WithParamInterface<Vec2> {};

TEST_P(TallTitle, EveryPageKeepsItsBarsAtTheEdgesAndNothingOverlaps) {
    EXPECT_GE(walkTall(world(), GetParam(), [this] { frames(2); }), 1) << "the walk saw the agreements";
}

INSTANTIATE_TEST_SUITE_P(Phones, TallTitle, ::testing::ValuesIn(kPhones), phoneName);

class TallScreenTap : public test::MainMenuSceneTest {};

// The quit button, drawn at the bottom of a 1440 x 2960 screen, opens the quit box when a finger
// lands where it is drawn.
TEST_F(TallScreenTap, AFingerOnAButtonWhereItIsDrawnPressesIt) {
    world().setScreenSize({1440, 2960});
    frames(1);
    OffscreenCanvas canvas(1440, 2960);
    canvas.draw(world());
    const CanvasMapping& mapping = canvas.renderer().mapping();
    const Vec2 pixel = mapping.toOutput(*shownAt(world(), at("quitBtn")));
    EXPECT_GT(pixel.y, 2960 - 140) << "drawn at the bottom edge, not where a 1920-high canvas would put it";
    const PixelImage shown = canvas.pixels();
    const std::uint8_t* p = &shown.bgra[(static_cast<std::size_t>(pixel.y) * shown.width + static_cast<std::size_t>(pixel.x)) * 4];
    EXPECT_EQ(Color::rgb(p[2] << 16 | p[1] << 8 | p[0]), ui::colors::muted) << "the button's own colour is there";
    const Vec2 finger = mapping.toCanvas(pixel);
    world().input().queue({InputEvent::Kind::PointerDown, finger, {}, 0});
    world().input().queue({InputEvent::Kind::PointerUp, finger, {}, 0});
    frames(1);
    EXPECT_TRUE(active("QBox"));
}

}  // namespace
}  // namespace sb
