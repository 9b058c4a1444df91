#include "services/stack_layout.hpp"

#include "platform/object.hpp"
#include "platform/text_fit.hpp"
#include "platform/world.hpp"
#include "platform/utf8.hpp"
#include "platform/widgets.hpp"

#include <algorithm>
#include <cmath>

namespace sb {

void StackLayout::update() { arrange(); }

void StackLayout::arrange() {
    Object& self = object();
    // Rows make room for their text at the size the person chose.
    const float scale = world().appearance().textScale();
    if (fitText)
        for (const auto& child : self.children())
            if (auto* text = child->getComponent<Text>(); text && child->transform().size.x > 0)
                child->transform().size.y = ui::wrappedHeight(text->text(), grownSize(text->fontSize, scale),
                                                              child->transform().size.x);
    float total = padding;
    for (const auto& child : self.children())
        if (child->activeSelf()) total += child->transform().size.y + spacing;
    total = std::max(total - spacing + padding, padding * 2);
    Transform& t = self.transform();
    const bool grew = t.size.y != total;
    t.size.y = total;
    float top = total / 2 - padding;
    for (const auto& child : self.children()) {
        if (!child->activeSelf()) continue;
        Transform& c = child->transform();
        c.localPosition.y = top - c.size.y / 2;
        top -= c.size.y + spacing;
    }
    // The view keeps its offset within the new height and its leading edge in place.
    if (grew)
        if (Object* view = self.parent())
            if (auto* scroll = view->getComponent<ScrollView>()) scroll->scrollTo(scroll->scrollOffset());
}

namespace ui {

float wrappedHeight(const std::string& text, float fontSize, float width) {
    int lines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        float units = 0;
        for (const std::string& c : utf8::characters(text.substr(start, end - start)))
            units += c.size() >= 3 ? 0.95f : (c == " " ? 0.3f : 0.55f);
        const float usable = std::max(width * 0.93f, fontSize);
        lines += std::max(1, static_cast<int>(std::ceil(units * fontSize / usable)));
        start = end + 1;
    }
    return static_cast<float>(lines) * fontSize * 1.35f;
}

}  // namespace ui
}  // namespace sb
