#include "shell/setting_row.hpp"

#include "platform/world.hpp"
#include "services/ui_builders.hpp"

namespace sb {

int SettingRow::value() const { return readComfort(world().preferences(), setting); }

void SettingRow::choose(int value) {
    if (!writeComfort(world().preferences(), setting, value))
        world().tellUser("설정을 저장하지 못했습니다. 잠시 후 다시 눌러 주세요.");
    refresh();
    if (applied) applied(this->value());
}

void SettingRow::refresh() {
    const int now = value();
    const bool usable = !available || available();
    if (Text* t = noteText.get()) t->set(usable ? note : unavailableNote);
    for (const Option& option : options) {
        Button* b = option.button.get();
        if (!b) continue;
        b->interactable = usable;
        const bool lit = option.value == now;
        if (Image* image = b->object().getComponent<Image>()) image->color = lit ? ui::colors::action : ui::colors::muted;
        if (Text* text = b->object().getComponentInChildren<Text>()) text->color = lit ? ui::colors::actionText : ui::colors::ink;
    }
    if (Text* t = levelText.get()) t->set(std::to_string(now) + "%");
}

void SettingRow::update() {
    Text* t = noteText.get();
    if (!t) return;
    Transform& note = t->object().transform();
    const float change = noteHeight_.of(world(), *t, note.size.x) - note.size.y;
    if (change == 0) return;
    note.size.y += change;
    object().transform().size.y += change;
    for (const auto& child : object().children()) {
        Transform& c = child->transform();
        if (&c != &note) c.localPosition.y += c.localPosition.y > note.localPosition.y ? change / 2 : -change / 2;
    }
}

}  // namespace sb
