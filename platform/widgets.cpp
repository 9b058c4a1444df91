#include "platform/widgets.hpp"

#include "platform/object.hpp"
#include "platform/utf8.hpp"
#include "platform/world.hpp"

#include <algorithm>

namespace sb {

void Text::set(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
}

void shareOneSize(const std::vector<Text*>& labels) {
    auto row = std::make_shared<TextRow>();
    for (Text* label : labels) row->labels.emplace_back(label);
    for (Text* label : labels) label->row = row;
}

void Image::setPicture(std::string path) {
    picture_ = std::move(path);
}

bool Button::pressable() const { return alive() && enabled() && interactable && object().activeInHierarchy(); }

bool Button::press() {
    if (!pressable()) return false;
    onClick.invoke();
    return true;
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    if (on && group) group->notifyOn(*this);
    onValueChanged.invoke(on);
}

bool Toggle::press() {
    if (!alive() || !enabled() || !interactable || !object().activeInHierarchy()) return false;
    // In a group that must keep one on, pressing the one that is on changes nothing.
    if (!(isOn_ && group && !group->allowSwitchOff)) setIsOn(!isOn_);
    return true;
}

void ToggleGroup::add(Toggle& toggle) {
    toggles_.push_back(Ref<Toggle>(&toggle));
    toggle.group = Ref<ToggleGroup>(this);
}

void ToggleGroup::notifyOn(Toggle& toggle) {
    for (Toggle* t : toggles())
        if (t != &toggle && t->isOn()) t->setIsOn(false);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r) out.push_back(r.get());
    return out;
}

bool ToggleGroup::anyOn() const {
    auto list = toggles();
    return std::any_of(list.begin(), list.end(), [](Toggle* t) { return t->isOn(); });
}

void Dropdown::setValue(int v) {
    if (options.empty()) v = 0;
    else v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    expanded = false;
    if (v == value_) return;
    value_ = v;
    onValueChanged.invoke(v);
}

std::string Dropdown::captionText() const {
    return value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : std::string();
}

std::string InputField::shownText() const {
    if (!secret) return text_;
    std::string dots;
    for (std::size_t i = 0, n = utf8::length(text_); i < n; ++i) dots += "\u25CF";
    return dots;
}

void InputField::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    onValueChanged.invoke(text_);
}

void InputField::type(const std::string& typed) {
    std::string next = text_;
    for (const std::string& ch : utf8::characters(typed)) {
        bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
        if (contentType == ContentType::IntegerNumber && !digit && !(ch == "-" && next.empty())) continue;
        if (contentType == ContentType::Digits && !digit) continue;
        if (characterLimit > 0 && utf8::length(next) >= static_cast<std::size_t>(characterLimit)) break;
        next += ch;
    }
    setText(std::move(next));
}

void InputField::backspace() {
    auto chars = utf8::characters(text_);
    if (chars.empty()) return;
    chars.pop_back();
    std::string next;
    for (auto& c : chars) next += c;
    setText(std::move(next));
}

float ScrollView::maxOffset() const {
    if (!content) return 0;
    float span = vertical ? content->transform().size.y - object().transform().size.y
                          : content->transform().size.x - object().transform().size.x;
    return std::max(0.0f, span);
}

void ScrollView::scrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    if (!content) return;
    // The content's leading edge sits at the view's leading edge, moved by the offset.
    auto& view = object().transform().size;
    auto& t = content->transform();
    if (vertical) t.localPosition.y = view.y / 2 - t.size.y / 2 + offset_;
    else t.localPosition.x = t.size.x / 2 - view.x / 2 - offset_;
}

void ScrollView::scrollBy(float amount) { scrollTo(offset_ + amount); }

}  // namespace sb
