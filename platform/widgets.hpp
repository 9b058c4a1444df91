#pragma once
#include "platform/component.hpp"
#include "platform/geometry.hpp"
#include "platform/picture.hpp"
#include "platform/ref.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sb {

class Object;

enum class Align { Left, Center, Right };

class Text;

// Labels shown side by side as one row (a bar's buttons, a set of tabs): with the text scale they
// grow together, to the largest size at which every one of them still fits, so none stands out
// from its neighbours.
struct TextRow {
    std::vector<Ref<Text>> labels;
};

// A text label.
class Text : public Component {
public:
    void set(std::string t);
    const std::string& text() const { return text_; }
    Color color{0.13f, 0.13f, 0.13f, 1};
    float fontSize = 56;
    Align align = Align::Center;
    bool bold = false;
    // Above 0: the text is set in cells of this width (see text_cells.hpp) on one line, for
    // sums whose digits must stand where the eye expects them.
    float cellWidth = 0;
    // A heading grows with the text scale past the ceiling of reading texts, as far as its box
    // allows, so it stays larger than the lines it heads; stacked pages give it less room below
    // than above, so it reads with what follows.
    bool heading = false;
    // The row it grows with, if any (see shareOneSize).
    std::shared_ptr<const TextRow> row;

private:
    std::string text_;
};

// Makes LABELS one row that grows to one size; a label of an earlier row leaves it.
void shareOneSize(const std::vector<Text*>& labels);

// A picture (or a plain coloured panel when no picture is set). Fill amount cuts it
// from the left, for time bars.
class Image : public Component {
public:
    void setPicture(std::string path);
    // An empty picture clears it, so the image shows its plain colour.
    void setPicture(const Picture& picture) { setPicture(picture.path()); }
    const std::string& picture() const { return picture_; }
    Color color{1, 1, 1, 1};
    float fillAmount = 1.0f;
    float cornerRadius = 0;
    // Draws the picture at its own proportions, as large as fits and centred, instead of
    // stretching it over the whole rectangle.
    bool preserveAspect = false;
    // Whether it catches pointer presses, so panels stop taps reaching what lies beneath.
    bool raycastTarget = true;

private:
    std::string picture_;
};

// Handlers bound to an interface event, run in bound order. Handlers bound to a component
// are skipped once that component is gone.
template <class... Args>
class Event {
public:
    template <class T>
    void bind(T& target, void (T::*method)(Args...)) {
        Ref<T> ref(&target);
        handlers_.push_back([ref, method](Args... args) {
            if (T* t = ref.get()) (t->*method)(args...);
        });
    }
    template <class T, class A>
    void bind(T& target, void (T::*method)(A), A value) requires(sizeof...(Args) == 0) {
        Ref<T> ref(&target);
        handlers_.push_back([ref, method, value]() {
            if (T* t = ref.get()) (t->*method)(value);
        });
    }
    void bind(std::function<void(Args...)> f) { handlers_.push_back(std::move(f)); }
    void invoke(Args... args) const {
        auto copy = handlers_;  // a handler may bind or clear others
        for (auto& h : copy) h(args...);
    }
    void clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }

private:
    std::vector<std::function<void(Args...)>> handlers_;
};

class Button : public Component {
public:
    Event<> onClick;
    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.6f};
    // Runs the bound handlers if the button is enabled, interactable and shown. Returns whether it did.
    bool press();
    bool pressable() const;
    bool held = false;  // the pointer is down on it (for the pressed look)
};

class ToggleGroup;

class Toggle : public Component {
public:
    Event<bool> onValueChanged;
    bool interactable = true;
    Ref<ToggleGroup> group;
    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    // Sets the state without running the handlers.
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }
    // Flips it as a tap would, if it is enabled, interactable and shown. Returns whether it took the tap.
    bool press();

private:
    bool isOn_ = false;
};

// At most one toggle of a group is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void notifyOn(Toggle& toggle);
    void add(Toggle& toggle);
    std::vector<Toggle*> toggles() const;
    bool anyOn() const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

class Dropdown : public Component {
public:
    std::vector<std::string> options;
    Event<int> onValueChanged;
    bool interactable = true;
    bool expanded = false;
    int value() const { return value_; }
    void setValue(int v);
    std::string captionText() const;

private:
    int value_ = 0;
};

class InputField : public Component {
public:
    // Digits: 0 to 9 only, as a PIN or a phone number is typed.
    enum class ContentType { Standard, IntegerNumber, Digits };
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    std::string placeholder;
    int characterLimit = 0;  // 0: no limit (in characters, not bytes)
    ContentType contentType = ContentType::Standard;
    // Shown as dots, as a PIN is; the text itself is kept as typed.
    bool secret = false;
    bool interactable = true;
    bool focused = false;
    std::string composition;  // the syllable the input method is still composing
    const std::string& text() const { return text_; }
    // The text as the field shows it: a dot per character when secret.
    std::string shownText() const;
    void setText(std::string t);
    // Appends typed text (limit and content type applied), as a keyboard would.
    void type(const std::string& typed);
    void backspace();

private:
    std::string text_;
};

// A window onto a larger content object that the user drags or scrolls.
class ScrollView : public Component {
public:
    Ref<Object> content;
    bool vertical = true;
    // How far the content is scrolled, in reference units (0: top).
    float scrollOffset() const { return offset_; }
    void scrollBy(float amount);
    void scrollTo(float offset);
    float maxOffset() const;

private:
    float offset_ = 0;
};

}  // namespace sb
