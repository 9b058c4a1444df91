/*
 * Feeds hand-built SDL events to an EventTranslator and checks the InputEvents that come back:
 * kind, canvas position, key or text, and scroll amount. Small builders zero an SDL_Event and fill
 * in the fields a case needs, and expectPointer checks the one pointer event a call should return.
 * A translator remembers the window size and the pointer that is down, so the order of translate
 * calls within a test matters. The last test passes translated events on to a world's input and
 * counts button presses.
 */
#include "platform/sdl/event_translator.hpp"

#include "support/world_fixture.hpp"

#include <gtest/gtest.h>

namespace sb {
namespace {

using Kind = InputEvent::Kind;

// Coordinates are window pixels. Passing SDL_TOUCH_MOUSEID as `which` marks the event as SDL's
// mouse copy of a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger coordinates are fractions of the window from 0 to 1, not pixels: (0.5, 0.25) means canvas
// (540, 480) when the window has the canvas's proportions.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
}

// The ASSERT keeps got[0] from being read when nothing came back, but it leaves this helper alone;
// the calling test carries on.
void expectPointer(const std::vector<InputEvent>& got, Kind kind, Vec2 at) {
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, kind);
    EXPECT_NEAR(got[0].position.x, at.x, 1e-3f);
    EXPECT_NEAR(got[0].position.y, at.y, 1e-3f);
}

TEST(EventTranslator, MouseButtonsBecomePointerEventsInCanvasCoordinates) {
    EventTranslator t(540, 960);  // half the canvas
    expectPointer(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 480)), Kind::PointerDown, {540, 960});
    // This move is reported because the button pressed above is still down; after the release
    // below, the same kind of event yields nothing.
    expectPointer(t.translate(mouseMotion(100, 50)), Kind::PointerMove, {200, 100});
    expectPointer(t.translate(mouseButton(SDL_MOUSEBUTTONUP, 10, 20)), Kind::PointerUp, {20, 40});
    EXPECT_TRUE(t.translate(mouseMotion(30, 30)).empty()) << "moves with no button down are not pointer moves";
    EXPECT_TRUE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 30, 30, 0, SDL_BUTTON_RIGHT)).empty());
}

TEST(EventTranslator, ALetterboxedWindowMapsThroughItsBars) {
    EventTranslator t(1920, 1080);
    // The scale is 1080 / 1920 = 0.5625, so the canvas is 607.5 pixels wide with bars of 656.25
    // beside it, and x = 960 becomes (960 - 656.25) / 0.5625 = 540.
    expectPointer(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 960, 540)), Kind::PointerDown, {540, 960});
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // data1 and data2 carry the new width and height. At 1080 by 1920 the scale is 1 with no bars,
    // so (100, 200) maps to itself; the old mapping would put x near -989. The press made before
    // the resize is still open for the release after it.
    resize.window.data1 = 1080;
    resize.window.data2 = 1920;
    EXPECT_TRUE(t.translate(resize).empty());
    expectPointer(t.translate(mouseButton(SDL_MOUSEBUTTONUP, 100, 200)), Kind::PointerUp, {100, 200});
}

TEST(EventTranslator, TouchAndMouseAreOnePointer) {
    EventTranslator t(540, 960);
    // SDL also reports each touch as a mouse event; those copies are dropped.
    expectPointer(t.translate(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)), Kind::PointerDown, {540, 480});
    EXPECT_TRUE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(t.translate(mouseMotion(10, 10, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(t.translate(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)).empty()) << "a second finger is ignored";
    EXPECT_TRUE(t.translate(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f)).empty());
    EXPECT_TRUE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5)).empty()) << "no mouse press while a finger leads";
    expectPointer(t.translate(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)), Kind::PointerMove, {540, 960});
    // Lifting the ignored finger must not end the press that finger 7 holds.
    EXPECT_TRUE(t.translate(finger(SDL_FINGERUP, 8, 0.2f, 0.2f)).empty());
    expectPointer(t.translate(finger(SDL_FINGERUP, 7, 1, 1)), Kind::PointerUp, {1080, 1920});
    // Once finger 7 is up, finger 8 may lead, although its earlier press was ignored.
    expectPointer(t.translate(finger(SDL_FINGERDOWN, 8, 0, 0)), Kind::PointerDown, {0, 0});
}

TEST(EventTranslator, TheWheelScrollsWhereTheMouseIs) {
    EventTranslator t(540, 960);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The integer wheel.y stays 0, so the expected amount of 2 has to come from preciseY.
    e.wheel.preciseY = 2;
    // The position is taken from the wheel event itself; no mouse motion comes before it.
    e.wheel.mouseX = 100;
    e.wheel.mouseY = 200;
    auto got = t.translate(e);
    expectPointer(got, Kind::Scroll, {200, 400});
    EXPECT_FLOAT_EQ(got[0].amount, 2);
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_FLOAT_EQ(t.translate(e)[0].amount, -2) << "a flipped wheel turns the same way for the user";
}

struct KeyCase {
    SDL_Keycode key;
    const char* name;
};

class KeyNames : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyNames, AreTheEnginesNames) {
    EXPECT_EQ(keyName(GetParam().key), GetParam().name);
    EventTranslator t(540, 960);
    auto down = t.translate(key(SDL_KEYDOWN, GetParam().key));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].kind, Kind::KeyDown);
    EXPECT_EQ(down[0].key, GetParam().name);
    auto up = t.translate(key(SDL_KEYUP, GetParam().key));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].kind, Kind::KeyUp);
}

// Two keycodes may share a name: the back key counts as Escape and keypad Enter as Return. Letters
// come out in upper case, though SDL's letter keycodes are lower case.
INSTANTIATE_TEST_SUITE_P(Keys, KeyNames,
                         ::testing::Values(KeyCase{SDLK_ESCAPE, "Escape"}, KeyCase{SDLK_AC_BACK, "Escape"},
                                           KeyCase{SDLK_BACKSPACE, "Backspace"}, KeyCase{SDLK_RETURN, "Return"},
                                           KeyCase{SDLK_KP_ENTER, "Return"}, KeyCase{SDLK_a, "A"},
                                           KeyCase{SDLK_z, "Z"}, KeyCase{SDLK_SPACE, "Space"},
                                           KeyCase{SDLK_1, "1"}));

TEST(EventTranslator, CommittedTextAndTheCompositionKeepTheirKinds) {
    EventTranslator t(540, 960);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "가");
    SDL_Event composing{};
    composing.type = SDL_TEXTEDITING;
    std::snprintf(composing.edit.text, sizeof composing.edit.text, "%s", "ㄱ");
    auto a = t.translate(typed);
    auto b = t.translate(composing);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].kind, Kind::TextInput);
    // Text travels in the same `key` field that holds key names, so the kind is what tells them
    // apart.
    EXPECT_EQ(a[0].key, "가");
    EXPECT_EQ(b[0].kind, Kind::TextEditing);
    EXPECT_EQ(b[0].key, "ㄱ");
}

class TranslatedClicks : public test::WorldTest {};

TEST_F(TranslatedClicks, AClickInTheWindowPressesTheButtonUnderIt) {
    Object& o = world().create("ok");
    o.transform().localPosition = {200, -300, 0};
    o.transform().size = {300, 200};
    int presses = 0;
    o.addComponent<Button>().onClick.bind([&] { ++presses; });
    // Canvas (740, 1260) is world (200, -300); the window is half size.
    EventTranslator t(540, 960);
    // Doubled to canvas units, the release lands at (744, 1256), four units from the press in each
    // axis and still on the 300 by 200 button, so it counts as a click. One frame follows both
    // events.
    for (const SDL_Event& e : {mouseButton(SDL_MOUSEBUTTONDOWN, 370, 630), mouseButton(SDL_MOUSEBUTTONUP, 372, 628)})
        for (InputEvent& input : t.translate(e)) world().input().queue(input);
    frames(1);
    EXPECT_EQ(presses, 1);
    // Window (100, 100) is canvas (200, 200), or world (-340, 760), far from the button's x range
    // of 50 to 350.
    for (const SDL_Event& e : {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), mouseButton(SDL_MOUSEBUTTONUP, 100, 100)})
        for (InputEvent& input : t.translate(e)) world().input().queue(input);
    frames(1);
    EXPECT_EQ(presses, 1) << "a click elsewhere presses nothing";
}

}  // namespace
}  // namespace sb
