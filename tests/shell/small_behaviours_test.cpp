#include "platform/edge_pin.hpp"
#include "shell/small_behaviours/input_reset.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"
#include "shell/small_behaviours/picture_switches.hpp"
#include "shell/small_behaviours/self_removal.hpp"
#include "support/world_fixture.hpp"

namespace sb {
namespace {

class SmallBehaviours : public test::WorldTest {
protected:
    SmallBehaviours() : test::WorldTest(std::make_unique<ScriptedRandom>()) {}
    ScriptedRandom& draws() { return static_cast<ScriptedRandom&>(world().random()); }
};

TEST_F(SmallBehaviours, ScrollFittingSetsTheHeightByTheScreenHeightAndKeepsTheWidth) {
    const struct Case {
        float screenHeight;
        float height;
    } cases[] = {{2960, 1450}, {2160, 1450}, {2159, 1250}, {1920, 1250}, {1280, 1250}, {1279, 900}, {1080, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        Object& page = world().create("page");
        page.transform().size = {1000, 900};
        auto& fitting = world().create("fitting").addComponent<ScrollFitting>();
        fitting.target = page;
        world().setScreenSize({1080, c.screenHeight});
        frames(1);
        EXPECT_EQ(page.transform().size.y, c.height);
        EXPECT_EQ(page.transform().size.x, 1000);
        world().destroyImmediate(page);
        world().destroyImmediate(fitting.object());
    }
}

// A long page's list as the pages fit it: it grows with tall screens only as far as its page has
// grown, and its content keeps its top at the list's top.
TEST_F(SmallBehaviours, AFittedScrollAreaNeverOutgrowsTheRoomItsPageHas) {
    const struct Case {
        Vec2 screen;
        float height;
    } cases[] = {
        {{1080, 1920}, 1540}, {{1080, 2160}, 1740}, {{1440, 2960}, 1740},
        {{1440, 2560}, 1540},  // 2560 pixels high, but the canvas is not taller: no room to grow
        {{1200, 2160}, 1564},  // a canvas 24 units taller
        {{1080, 1080}, 1540},
    };
    Object& page = pin(world().create("page"), Edge::Fill);
    page.transform().size = {1080, 1920};
    Object& view = world().create("list", &page);
    view.transform().size = {1000, 1540};
    Object& content = world().create("content", &view);
    content.transform().size = {1000, 3000};
    auto& scroll = view.addComponent<sb::ScrollView>();
    scroll.content = content;
    scroll.scrollTo(0);
    const ScrollFitting& fitting = fitToScreen(view);
    EXPECT_EQ(fitting.size1, 1540);
    EXPECT_EQ(fitting.size2, 1740);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
        world().setScreenSize(c.screen);
        frames(1);
        EXPECT_EQ(view.transform().size.y, c.height);
        const Rect list = view.worldRect(), shown = content.worldRect();
        EXPECT_FLOAT_EQ(shown.cy + shown.h / 2, list.cy + list.h / 2);
    }
}

TEST_F(SmallBehaviours, TwoQuarterTurnsThatMakeAWholeTurnLeaveThePictureUpright) {
    Object& picture = world().create("picture");
    auto& rotate = world().create("rotate").addComponent<RotateImage>();
    rotate.rectTransform = picture;
    draws().then(1).then(3).then(2);
    rotate.RotateImg();
    EXPECT_EQ(picture.transform().localRotation.z, 90);
    rotate.RotateImg();
    EXPECT_EQ(picture.transform().localRotation.z, 0);
    rotate.RotateImg();
    EXPECT_EQ(picture.transform().localRotation.z, 180);
}

TEST_F(SmallBehaviours, ToggleImg2FirstReplacesTheOriginalThenFlipsTheTwoImages) {
    Object& ori = world().create("ori");
    Object& fir = world().create("fir");
    Object& sec = world().create("sec");
    fir.setActive(false);
    sec.setActive(false);
    auto& toggle = world().create("button").addComponent<ToggleImageButton>();
    toggle.oriImg = ori;
    toggle.firImg = fir;
    toggle.secImg = sec;
    const struct Shown {
        bool ori, fir, sec;
    } afterPress[] = {{false, true, false}, {false, false, true}, {false, true, false}};
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press + 1);
        toggle.ToggleImg2();
        EXPECT_EQ(ori.activeSelf(), afterPress[press].ori);
        EXPECT_EQ(fir.activeSelf(), afterPress[press].fir);
        EXPECT_EQ(sec.activeSelf(), afterPress[press].sec);
    }
    EXPECT_FALSE(toggle.isTrue);
}

TEST_F(SmallBehaviours, TheIllustrationWaitsInGameTimeSoItStaysWhileTimeIsPaused) {
    Object& illu = world().create("illu");
    Object& back = world().create("back");
    illu.setActive(false);
    back.setActive(false);
    auto& sc = world().create("illuSC").addComponent<IlluSC>();
    sc.MainIllu = illu;
    sc.backgro = back;
    sc.illuLimitTime = 2;
    world().time().timeScale = 0;
    seconds(10);
    EXPECT_TRUE(illu.activeSelf());
    EXPECT_TRUE(back.activeSelf());
    world().time().timeScale = 1;
    seconds(1.9f);
    EXPECT_TRUE(illu.activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(illu.activeSelf());
    EXPECT_FALSE(back.activeSelf());
    sc.LodingIllu();
    seconds(5);
    EXPECT_TRUE(illu.activeSelf()) << "shown again with no timer";
    EXPECT_TRUE(back.activeSelf());
}

TEST_F(SmallBehaviours, EnableEmptiesTheTextsTogglesAndDropdownsOfAFormEachTimeItIsShown) {
    Object& form = world().create("form");
    Object& typed = world().create("name", &form);
    auto& field = typed.addComponent<InputField>();
    Object& written = world().create("note", &form);
    auto& label = written.addComponent<Text>();
    Object& agree = world().create("agree", &form);
    auto& toggle = agree.addComponent<Toggle>();
    Object& hour = world().create("hour", &form);
    auto& dropdown = hour.addComponent<Dropdown>();
    dropdown.options = {"1시", "2시", "3시"};
    auto& texts = form.addComponent<Enable>();
    texts.obj = {typed, written};
    auto& toggles = form.addComponent<Enable>();
    toggles.type = Enable::Object::Toggle;
    toggles.obj = {agree};
    auto& dropdowns = form.addComponent<Enable>();
    dropdowns.type = Enable::Object::Dropdown;
    dropdowns.obj = {hour};
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        field.setText("김영희");
        label.set("메모");
        toggle.setIsOn(true);
        dropdown.setValue(2);
        form.setActive(false);
        form.setActive(true);
        EXPECT_EQ(field.text(), "");
        EXPECT_EQ(label.text(), "");
        EXPECT_FALSE(toggle.isOn());
        EXPECT_EQ(dropdown.value(), 0);
    }
}

TEST_F(SmallBehaviours, SelfRemovalGoesUnderTheCanvasAndAMarkGoesAfterItsTimeInGameTime) {
    Object& canvas = world().create("Canvas");
    Object& holder = world().create("holder");
    Object& popup = world().create("popup", &holder);
    popup.transform().localPosition = {300, -200, 0};
    popup.addComponent<DestoryObject>();
    frames(1);
    EXPECT_EQ(popup.parent(), &canvas);
    EXPECT_EQ(popup.transform().localPosition, (Vec3{0, 0, 0}));
    popup.getComponent<DestoryObject>()->DestroyOBJ();
    frames(1);
    EXPECT_EQ(world().find("popup"), nullptr);

    Object& mark = world().create("mark");
    auto& timer = mark.addComponent<DestoryTimer>();
    timer.distTime = 1;
    timer.DestoryOBJ();
    world().time().timeScale = 0;
    seconds(3);
    EXPECT_NE(world().find("mark"), nullptr) << "game time stands still";
    world().time().timeScale = 1;
    seconds(0.9f);
    EXPECT_NE(world().find("mark"), nullptr);
    seconds(0.2f);
    EXPECT_EQ(world().find("mark"), nullptr);
}

}  // namespace
}  // namespace sb
