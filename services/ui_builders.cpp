#include "services/ui_builders.hpp"

#include "platform/edge_pin.hpp"
#include "platform/ui_events.hpp"
#include "services/find_and_play_sound.hpp"

#include <stdexcept>

namespace sb::ui {

Object& place(Object& o, Box box) {
    o.transform().localPosition = {box.x, box.y, 0};
    o.transform().size = {box.w, box.h};
    return o;
}

Object& panel(World& world, Object& parent, const std::string& name, Box box, Color fill, float radius) {
    Object& o = place(world.create(name, &parent), box);
    auto& img = o.addComponent<Image>();
    img.color = fill;
    img.cornerRadius = radius;
    return o;
}

Object& label(World& world, Object& parent, const std::string& name, const std::string& text, Box box,
              float fontSize, Color color, Align align, bool bold) {
    Object& o = place(world.create(name, &parent), box);
    auto& t = o.addComponent<Text>();
    t.set(text);
    t.fontSize = fontSize;
    t.color = color;
    t.align = align;
    t.bold = bold;
    return o;
}

Object& button(World& world, Object& parent, const std::string& name, const std::string& text, Box box,
               const ButtonStyle& style) {
    Object& o = panel(world, parent, name, box, style.fill, style.radius);
    o.addComponent<Button>();
    // Inset, so grown text keeps clear of the button's edges.
    label(world, o, "label", text, {0, 0, box.w - 40, box.h - 28}, style.fontSize, style.text, Align::Center, true);
    return o;
}

Object& withClick(Object& button) {
    auto& relay = button.addComponent<FindAndPlaySound>();
    buttonOf(button).onClick.bind(relay, &FindAndPlaySound::PlayBtnSoundSelf);
    return button;
}

Button& buttonOf(Object& o) {
    auto* b = o.getComponent<Button>();
    if (!b) throw std::logic_error(o.name() + " is not a button");
    return *b;
}

Text& labelOf(Object& o) {
    auto* t = o.getComponentInChildren<Text>();
    if (!t) throw std::logic_error(o.name() + " has no label");
    return *t;
}

Object& fullArea(Object& o) { return pin(place(o, {0, 0, kCanvasWidth, kCanvasHeight}), Edge::Fill); }

Object& screen(World& world, Object& parent, const std::string& name, Color fill) {
    return fullArea(panel(world, parent, name, {}, fill));
}

Object& atTop(Object& o) { return pin(o, Edge::Top); }

Object& atBottom(Object& o) { return pin(o, Edge::Bottom); }

Object& titleBar(World& world, Object& page) {
    return atTop(panel(world, page, "titleBar", {0, 850, kCanvasWidth, 220}, colors::action));
}

}  // namespace sb::ui
