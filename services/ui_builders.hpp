#pragma once
#include "platform/geometry.hpp"
#include "platform/ui_events.hpp"
#include "platform/widgets.hpp"
#include "platform/world.hpp"

#include <string>

namespace sb::ui {

// A box on the reference canvas: centre offset from the parent's centre (y up), width, height.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

// The house colours: warm paper, deep green for actions, high-contrast dark text.
namespace colors {
inline const Color paper = Color::rgb(0xFFF7E8);
inline const Color card = Color::rgb(0xFFFFFF);
inline const Color ink = Color::rgb(0x1F1F1F);
inline const Color softInk = Color::rgb(0x5A5148);
inline const Color action = Color::rgb(0x1E6F5C);
inline const Color actionText = Color::rgb(0xFFFFFF);
inline const Color accent = Color::rgb(0xF2A541);
inline const Color accentInk = Color::rgb(0xA65A00);  // the accent as text on white, at 5:1
inline const Color calm = Color::rgb(0x2F5D8A);
inline const Color muted = Color::rgb(0xD9D2C5);
inline const Color dim = Color{0, 0, 0, 0.55f};
// A right answer's button and mark, and a wrong answer's; white text on either reads at 5:1 or more.
inline const Color right = Color::rgb(0x1B7F3B);
inline const Color wrong = Color::rgb(0xB3261E);
// A warning the person must not miss, such as a score that could not be saved.
inline const Color warning = Color::rgb(0xB3261E);
// A teacher's red stamp of praise; white text on it reads at 5:1.
inline const Color stamp = Color::rgb(0xC62828);
}  // namespace colors

// What the house colours become in the high-contrast appearance: darker text on white and
// stronger buttons, every text on its ground at 7:1 or more. Colours not named here stay.
namespace strongColors {
inline const Color paper = Color::rgb(0xEEEEEE);  // a light grey, so white cards still stand out
inline const Color ink = Color::rgb(0x000000);
inline const Color softInk = Color::rgb(0x2E2A26);
inline const Color action = Color::rgb(0x0A4F40);
inline const Color accentInk = Color::rgb(0x6E3B00);
inline const Color calm = Color::rgb(0x1D3C5E);
inline const Color right = Color::rgb(0x0B5E2A);
inline const Color wrong = Color::rgb(0x750F0B);
}  // namespace strongColors

// Text sizes in reference units; nothing a person must read is smaller than `body`.
namespace sizes {
constexpr float title = 84;
constexpr float heading = 68;
constexpr float body = 56;
constexpr float button = 60;
constexpr float buttonHeight = 170;
}  // namespace sizes

struct ButtonStyle {
    Color fill = colors::action;
    Color text = colors::actionText;
    float fontSize = sizes::button;
    float radius = 36;
};

Object& place(Object& o, Box box);

// A plain coloured (or pictured) panel that catches taps, so nothing beneath it is pressed.
Object& panel(World& world, Object& parent, const std::string& name, Box box, Color fill, float radius = 0);

// A label: its own object with a Text; it never catches taps.
Object& label(World& world, Object& parent, const std::string& name, const std::string& text, Box box,
              float fontSize = sizes::body, Color color = colors::ink, Align align = Align::Center,
              bool bold = false);

// A button: an object with an Image and a Button, and a child "label" showing TEXT.
Object& button(World& world, Object& parent, const std::string& name, const std::string& text, Box box,
               const ButtonStyle& style = {});

// Gives a button the screen's click sound, played before its other handlers.
Object& withClick(Object& button);

// The button component and label of an object built by button().
Button& buttonOf(Object& o);
Text& labelOf(Object& o);

// Lays O over the whole of its parent (the canvas, for a root), growing with it on a taller screen.
Object& fullArea(Object& o);

// A full-canvas screen root filled with FILL: 1080 x 1920, taller on a taller screen.
Object& screen(World& world, Object& parent, const std::string& name, Color fill = colors::paper);

// Keeps O (a title bar, a status bar) at the top edge of its page on a taller screen, or (a
// bottom button) at the bottom edge; returns it.
Object& atTop(Object& o);
Object& atBottom(Object& o);

// A page's title bar ("titleBar"), 220 high across the top edge of PAGE.
Object& titleBar(World& world, Object& page);

}  // namespace sb::ui
