#include "services/answer_marks.hpp"

#include "services/ui_builders.hpp"

namespace sb {
namespace {

constexpr float kShownSeconds = 0.9f;

Template mark(const char* name, const char* glyph, Color color) {
    return {name, [glyph, color](Object& root) {
                ui::place(root, {0, 80, 700, 700});
                Object& l = ui::label(root.world(), root, "glyph", glyph, {0, 0, 700, 700}, 560, color,
                                      Align::Center, true);
                l.getComponent<Text>()->color.a = 0.85f;
                root.destroy(kShownSeconds);
            }};
}

}  // namespace

Template rightMark() { return mark("O", "O", Color::rgb(0x1E9E4A)); }
Template wrongMark() { return mark("X", "X", Color::rgb(0xD23C3C)); }

}  // namespace sb
