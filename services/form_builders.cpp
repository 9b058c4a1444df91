#include "services/form_builders.hpp"

#include <algorithm>

namespace sb::ui {
namespace {
constexpr float kCaptionHeight = 76;
}  // namespace

InputField& field(World& world, Object& parent, const std::string& name, const std::string& caption, Box box,
                  const std::string& placeholder, float captionWidth) {
    const float width = std::max(box.w, captionWidth);
    label(world, parent, name + "Caption", caption,
          {box.x - box.w / 2 + width / 2, box.y + box.h / 2 + kCaptionHeight / 2, width, kCaptionHeight}, sizes::body,
          colors::ink, Align::Left, true);
    auto& f = place(world.create(name, &parent), box).addComponent<InputField>();
    f.placeholder = placeholder;
    return f;
}

InputField& pinField(World& world, Object& parent, const std::string& name, const std::string& caption, Box box,
                     const std::string& placeholder) {
    InputField& f = field(world, parent, name, caption, box, placeholder);
    f.contentType = InputField::ContentType::Digits;
    f.characterLimit = 6;
    f.secret = true;
    return f;
}

Toggle& toggleRow(World& world, Object& parent, const std::string& name, const std::string& text, Box box,
                  float fontSize) {
    Object& row = place(world.create(name, &parent), box);
    auto& toggle = row.addComponent<Toggle>();
    // The drawn box is at most 96 units square, 12 in from the left edge.
    float textLeft = 140;
    label(world, row, "label", text, {textLeft / 2, 0, box.w - textLeft, box.h}, fontSize, colors::ink, Align::Left,
          true);
    return toggle;
}

Object& scrollArea(World& world, Object& parent, const std::string& name, Box box, float contentHeight) {
    Object& view = panel(world, parent, name, box, colors::card, 24);
    Object& content = place(world.create("content", &view), {0, 0, box.w, contentHeight});
    auto& scroll = view.addComponent<ScrollView>();
    scroll.content = content;
    scroll.scrollTo(0);
    return content;
}

}  // namespace sb::ui
