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
    if (fitText) {
        // Rows make room for their text at the size the person chose.
        heights_.resize(self.children().size());
        for (std::size_t i = 0; i < heights_.size(); ++i) {
            Transform& box = self.children()[i]->transform();
            if (auto* text = self.children()[i]->getComponent<Text>(); text && box.size.x > 0)
                box.size.y = heights_[i].of(world(), *text, box.size.x);
        }
    }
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

float shownHeight(World& world, const std::string& text, float fontSize, float width, bool bold) {
    return wrappedHeight(world.textMeasure(), text, grownSize(fontSize, world.appearance().textScale()), width, bold);
}

float LabelHeight::of(World& world, const Text& text, float width) {
    const float size = grownSize(text.fontSize, world.appearance().textScale());
    TextMeasure* measure = world.textMeasure();
    if (height_ < 0 || text.text() != text_ || size != size_ || width != width_ || text.bold != bold_ ||
        measure != measure_) {
        text_ = text.text();
        size_ = size;
        width_ = width;
        bold_ = text.bold;
        measure_ = measure;
        height_ = wrappedHeight(measure, text_, size, width, bold_);
    }
    return height_;
}

float wrappedHeight(TextMeasure* measure, const std::string& text, float fontSize, float width, bool bold) {
    if (measure) {
        const FittedText set = fitText(text, fontSize, fontSize, bold, {width, 0}, *measure);
        return static_cast<float>(set.lines.size()) * measure->lineSkip(fontSize, bold);
    }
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
