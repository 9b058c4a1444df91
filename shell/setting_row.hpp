#pragma once
#include "platform/behaviour.hpp"
#include "platform/widgets.hpp"
#include "services/comfort_settings.hpp"
#include "services/stack_layout.hpp"

#include <functional>
#include <vector>

namespace sb {

// One row of the settings page for one comfort setting: either a choice of options, the stored
// one lit, or a level shown in percent with a step down and a step up. Each time the page shows
// it reads the stored value again; a press stores the new value at once and puts it into effect.
class SettingRow : public Behaviour {
public:
    struct Option {
        Ref<Button> button;
        int value;
    };
    ComfortSetting setting{};
    std::vector<Option> options;  // a choice row
    Ref<Text> levelText;          // a level row
    // What puts a stored value into effect everywhere (the sound levels, say); may be empty.
    std::function<void(int value)> applied;
    // Whether the setting can take effect here; when it cannot, the row's buttons are off and
    // its note says why. Empty: always.
    std::function<bool()> available;
    Ref<Text> noteText;
    std::string note, unavailableNote;

    void onEnable() override { refresh(); }
    // The note takes the lines it needs at the text size the person chose, and the row grows or
    // shrinks with it, its caption kept at the top and its buttons at the bottom.
    void update() override;
    // Stores VALUE, shows it and applies it; a store that refuses it is told to the person.
    void choose(int value);
    // The value shown: the stored one, or the setting's default.
    int value() const;
    void refresh();

private:
    ui::LabelHeight noteHeight_;
};

}  // namespace sb
