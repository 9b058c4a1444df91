#include "services/result_popup_view.hpp"

#include "platform/animation.hpp"
#include "platform/ui_events.hpp"
#include "services/game_popup_mgr.hpp"
#include "services/ui_builders.hpp"
#include "support/world_fixture.hpp"

#include <cmath>

namespace sb {
namespace {

// WCAG contrast ratio of two opaque colours: 4.5 and above reads well for body text.
double contrast(Color a, Color b) {
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto luminance = [&](Color c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); };
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.cx - inner.w / 2 >= outer.cx - outer.w / 2 && inner.cx + inner.w / 2 <= outer.cx + outer.w / 2 &&
           inner.cy - inner.h / 2 >= outer.cy - outer.h / 2 && inner.cy + inner.h / 2 <= outer.cy + outer.h / 2;
}

bool overlap(const Rect& a, const Rect& b) {
    return std::abs(a.cx - b.cx) * 2 < a.w + b.w && std::abs(a.cy - b.cy) * 2 < a.h + b.h;
}

class ResultPopupViewTest : public test::WorldTest {
protected:
    ResultPopupViewTest() {
        World::BuildScope scope(world());
        screen = &world().create("screen");
        screen->transform().size = {kCanvasWidth, kCanvasHeight};
        gameButton = &ui::buttonOf(ui::button(world(), *screen, "answer0", "낮", {0, -250, 800, 180}));
        gameButton->onClick.bind([this] { ++gamePresses; });
        popup = &buildResultPopup(world(), *screen);
    }
    Object& onCard(const std::string& name) {
        Object* card = popup->child("card");
        Object* o = card ? card->child(name) : nullptr;
        if (!o) throw std::runtime_error("no " + name + " on the popup's card");
        return *o;
    }
    void tap(Vec2 worldPoint) {
        Vec2 at = worldToCanvas(worldPoint, world().canvasSize());
        world().input().queue({InputEvent::Kind::PointerDown, at, {}, 0});
        world().input().queue({InputEvent::Kind::PointerUp, at, {}, 0});
        frames(1);
    }
    Object* screen;
    Button* gameButton;
    Object* popup;
    int gamePresses = 0;
};

TEST_F(ResultPopupViewTest, IsAHiddenPopupWiredToItsLabels) {
    EXPECT_EQ(popup->name(), "gamePopUp");
    EXPECT_EQ(popup->parent(), screen);
    EXPECT_FALSE(popup->activeSelf());
    auto* mgr = popup->getComponent<GamePopUpMgr>();
    ASSERT_NE(mgr, nullptr);
    EXPECT_FALSE(mgr->awoken()) << "a hidden popup is created when it is first shown";
    EXPECT_EQ(&mgr->resultText->object(), &onCard("resultText"));
    EXPECT_EQ(&mgr->highScoreText->object(), &onCard("highScoreText"));
    EXPECT_GE(mgr->resultText->fontSize, 120);
    EXPECT_EQ(mgr->newBestText.get(), &onCard("newBestText"));
    EXPECT_FALSE(onCard("newBestText").activeSelf()) << "the praise waits for a new best";
    EXPECT_EQ(onCard("title").getComponent<Text>()->text(), "수고하셨어요!");
    EXPECT_EQ(onCard("highScoreCaption").getComponent<Text>()->text(), "최고 점수");

    auto* tween = popup->getComponent<TweenPlayer>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->property, Track::Property::Scale);
    EXPECT_FLOAT_EQ(tween->from.r, 0.6f);
    EXPECT_FLOAT_EQ(tween->to.r, 1.0f);
}

TEST_F(ResultPopupViewTest, ButtonsAreLargeUnboundAndEasyToRead) {
    struct Case {
        const char* name;
        const char* label;
    } cases[] = {{"retryBtn", "다시 하기"}, {"exitBtn", "나가기"}};
    const Color card = onCard("resultText").parent()->getComponent<Image>()->color;
    for (const Case& c : cases) {
        Object& o = onCard(c.name);
        auto* button = o.getComponent<Button>();
        auto* face = o.getComponent<Image>();
        ASSERT_TRUE(button && face) << c.name;
        EXPECT_EQ(button->onClick.size(), 0u) << c.name << ": the game screen binds it";
        EXPECT_GE(o.transform().size.y, 160) << c.name;
        EXPECT_GE(o.transform().size.x, 360) << c.name;
        Text* label = o.getComponentInChildren<Text>();
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->text(), c.label);
        EXPECT_GE(label->fontSize, 60) << c.name;
        EXPECT_GE(contrast(label->color, face->color), 4.5) << c.name;
        EXPECT_GT(contrast(face->color, card), 1.15) << c.name << ": the button stands out from the card";
    }
}

TEST_F(ResultPopupViewTest, EverythingSitsOnTheCardWithoutOverlapping) {
    const Object& card = *popup->child("card");
    const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    popup->setActive(true);
    EXPECT_TRUE(inside(card.worldRect(), canvas));
    std::vector<Rect> placed;
    for (auto& child : card.children()) {
        EXPECT_TRUE(inside(child->worldRect(), card.worldRect())) << child->name();
        // The save notice takes the praise's place: a best that could not be saved earns none.
        const bool sharesThePraisesPlace = child->name() == "saveFailText";
        for (std::size_t i = 0; i < placed.size() && !sharesThePraisesPlace; ++i)
            EXPECT_FALSE(overlap(placed[i], child->worldRect())) << child->name() << " overlaps item " << i;
        placed.push_back(child->worldRect());
    }
    EXPECT_EQ(placed.size(), 10u);
}

TEST_F(ResultPopupViewTest, TheShownPopupKeepsTapsFromTheGameFromItsFirstFrame) {
    tap({0, -250});
    EXPECT_EQ(gamePresses, 1) << "hidden, it lets the game's own button be pressed";

    popup->setActive(true);
    popup->getComponent<TweenPlayer>()->play();  // at its smallest scale now
    for (Vec2 p : {Vec2{0, -250}, Vec2{-530, 950}, Vec2{530, -950}}) {
        tap(p);
        EXPECT_EQ(gamePresses, 1) << p.x << ", " << p.y;
    }
    EXPECT_EQ(hitTest(world(), worldToCanvas({-530, 950}, world().canvasSize()))->name(), "backdrop");
}

TEST_F(ResultPopupViewTest, PressingTheShownButtonsRunsWhatTheScreenBound) {
    int retries = 0;
    onCard("retryBtn").getComponent<Button>()->onClick.bind([&] { ++retries; });
    popup->setActive(true);
    frames(30);  // the show tween has ended
    tap({onCard("retryBtn").worldRect().cx, onCard("retryBtn").worldRect().cy});
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(gamePresses, 0);
}

}  // namespace
}  // namespace sb
