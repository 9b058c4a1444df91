#pragma once
#include "platform/geometry.hpp"
#include "platform/object.hpp"
#include "platform/widgets.hpp"
#include "services/ui_palette.hpp"

#include <string>

namespace sb {

// Positions are centres relative to the parent's centre on the 1080 × 1920 canvas, y up; sizes are
// width and height in the same reference units.

struct LabelStyle {
    float fontSize = 56;
    Color color = palette::ink;
    bool bold = false;
    Align align = Align::Center;
};

// A label: a child NAME of PARENT at POSITION in a box of SIZE, with a Text showing TEXT in STYLE.
Text& makeLabel(Object& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                const LabelStyle& style = {});

struct PanelStyle {
    Color color = palette::paper;
    float cornerRadius = 0;
    bool catchesTaps = true;  // whether taps on it stop here instead of reaching what lies beneath
};

// A plain coloured panel: a child NAME of PARENT at POSITION, SIZE, with an Image in STYLE.
Image& makePanel(Object& parent, const std::string& name, Vec2 position, Vec2 size, const PanelStyle& style = {});

struct ButtonStyle {
    Color fill = palette::accent;
    Color textColor = palette::paper;
    float fontSize = 64;
    float cornerRadius = 40;
    bool bold = true;
};

// A button: a child NAME of PARENT at POSITION, SIZE, with an Image filled in STYLE and a Button
// with no handlers, and a child "label" filling it with TEXT. The screen binds the handlers.
Button& makeButton(Object& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                   const ButtonStyle& style = {});

}  // namespace sb
