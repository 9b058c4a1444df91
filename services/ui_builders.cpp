#include "services/ui_builders.hpp"

#include "platform/world.hpp"

namespace sb {
namespace {

Object& place(Object& parent, const std::string& name, Vec2 position, Vec2 size) {
    Object& o = parent.world().create(name, &parent);
    o.transform().localPosition = {position.x, position.y, 0};
    o.transform().size = size;
    return o;
}

}  // namespace

Text& makeLabel(Object& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                const LabelStyle& style) {
    Text& label = place(parent, name, position, size).addComponent<Text>();
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.bold = style.bold;
    label.align = style.align;
    label.set(text);
    return label;
}

Image& makePanel(Object& parent, const std::string& name, Vec2 position, Vec2 size, const PanelStyle& style) {
    Image& image = place(parent, name, position, size).addComponent<Image>();
    image.color = style.color;
    image.cornerRadius = style.cornerRadius;
    image.raycastTarget = style.catchesTaps;
    return image;
}

Button& makeButton(Object& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                   const ButtonStyle& style) {
    Image& face = makePanel(parent, name, position, size, {style.fill, style.cornerRadius, true});
    Button& button = face.object().addComponent<Button>();
    makeLabel(face.object(), "label", text, {0, 0}, size, {style.fontSize, style.textColor, style.bold, Align::Center});
    return button;
}

}  // namespace sb
