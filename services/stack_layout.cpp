#include "services/stack_layout.hpp"

#include "platform/object.hpp"
#include "platform/shown_texts.hpp"
#include "platform/text_fit.hpp"
#include "platform/world.hpp"
#include "platform/utf8.hpp"
#include "platform/widgets.hpp"

#include <algorithm>
#include <cmath>

namespace sb {

namespace {

bool isHeading(const Object& o) {
    const auto* text = o.getComponent<Text>();
    return text && text->heading;
}

}  // namespace

void StackLayout::update() { arrange(); }

float StackLayout::gapBetween(const Object& above, const Object& below) const {
    // A heading stands nearer what it heads than what comes before it.
    if (isHeading(above)) return spacing * kBelowHeading;
    if (isHeading(below)) return spacing * kAboveHeading;
    return spacing;
}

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
    // Each shown child's top lies its gap below the shown child before it.
    float total = padding * 2;
    const Object* before = nullptr;
    for (const auto& child : self.children()) {
        if (!child->activeSelf()) continue;
        total += child->transform().size.y + (before ? gapBetween(*before, *child) : 0);
        before = child.get();
    }
    Transform& t = self.transform();
    const bool grew = t.size.y != total;
    t.size.y = total;
    float top = total / 2 - padding;
    before = nullptr;
    for (const auto& child : self.children()) {
        if (!child->activeSelf()) continue;
        if (before) top -= gapBetween(*before, *child);
        Transform& c = child->transform();
        c.localPosition.y = top - c.size.y / 2;
        top -= c.size.y;
        before = child.get();
    }
    // The view keeps its offset within the new height and its leading edge in place.
    if (grew)
        if (Object* view = self.parent())
            if (auto* scroll = view->getComponent<ScrollView>()) scroll->scrollTo(scroll->scrollOffset());
}

namespace ui {

float shownHeight(World& world, const Text& text, float width) {
    return wrappedHeight(world.textMeasure(), text.text(), ownGrownSize(text), width, text.bold);
}

float LabelHeight::of(World& world, const Text& text, float width) {
    const float size = ownGrownSize(text);
    TextMeasure* measure = world.textMeasure();
    if (height_ < 0 || text.text() != text_ || size != size_ || width != width_ || text.bold != bold_ ||
        measure != measure_) {
        text_ = text.text();
        size_ = size;
        width_ = width;
        bold_ = text.bold;
        measure_ = measure;
        height_ = shownHeight(world, text, width);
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
