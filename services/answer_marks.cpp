#include "services/answer_marks.hpp"

#include "services/ui_builders.hpp"

#include <algorithm>
#include <optional>

namespace sb {
namespace {

constexpr float kShownSeconds = 1.0f;
// A mark is built for a square of this side and scaled to whatever it lands on.
constexpr float kBuiltSide = 700;

Template mark(const char* name, void (*draw)(Object& root)) {
    return {name, [draw](Object& root) {
                ui::place(root, {0, 80, kBuiltSide, kBuiltSide});
                draw(root);
                root.destroy(kShownSeconds);
            }};
}

// The band's inner edge, as a share of the ring's size: inside it the answer shows untouched.
constexpr float kBand = 0.88f;

void band(Object& root, const char* name, float side, Color color) {
    Object& o = ui::place(root.world().create(name, &root), {0, 0, side, side});
    auto& image = o.addComponent<Image>();
    image.setPicture("Marks/ring");
    image.color = color;
    image.raycastTarget = false;
}

void drawRing(Object& root) {
    // Green outside and white inside, so the ring shows on the green of the right button and on a
    // white card alike; it fits what it rings, round the answer's edge and clear of its text.
    band(root, "ring", kBuiltSide, ui::colors::right);
    band(root, "ringLight", kBuiltSide * kBand, ui::colors::card);
}

void drawCross(Object& root) {
    World& world = root.world();
    Object& cover = ui::panel(world, root, "cover", {0, 0, kBuiltSide, kBuiltSide}, ui::colors::wrong, 40);
    cover.getComponent<Image>()->raycastTarget = false;
    ui::label(world, root, "glyph", "X", {0, 0, kBuiltSide, kBuiltSide}, kBuiltSide * 0.75f, ui::colors::actionText,
              Align::Center, true);
}

// TARGET's centre in PARENT's frame, if PARENT holds it.
std::optional<Vec3> offsetWithin(Object& target, Object& parent) {
    Vec3 at = target.transform().localPosition;
    for (Object* o = target.parent(); o; o = o->parent()) {
        if (o == &parent) return at;
        at = at + o->transform().localPosition;
    }
    return std::nullopt;
}

constexpr float kBadgeSide = 72;
constexpr float kBadgeInset = 6;

}  // namespace

Object& addRightBadge(World& world, Object& button) {
    const Vec2 size = button.transform().size;
    Object& badge = ui::panel(world, button, "rightBadge",
                              {size.x / 2 - kBadgeInset - kBadgeSide / 2, size.y / 2 - kBadgeInset - kBadgeSide / 2,
                               kBadgeSide, kBadgeSide},
                              ui::colors::card, kBadgeSide / 2);
    badge.getComponent<Image>()->raycastTarget = false;
    band(badge, "ring", kBadgeSide * 0.7f, ui::colors::right);
    return badge;
}

Template rightMark() { return mark("O", &drawRing); }
Template wrongMark() { return mark("X", &drawCross); }

Object& spawnMark(World& world, const Template& mark, Object& parent, Object* target) {
    Object& root = world.spawn(mark, &parent);
    if (!target) return root;
    std::optional<Vec3> at = offsetWithin(*target, parent);
    if (!at) return root;
    const Vec2 size = target->transform().size;
    const float sx = size.x / kBuiltSide, sy = size.y / kBuiltSide;
    root.transform().localPosition = *at;
    root.transform().size = size;
    for (auto& child : root.children()) {
        Vec2& s = child->transform().size;
        s = {s.x * sx, s.y * sy};
        if (auto* text = child->getComponent<Text>()) text->fontSize *= std::min(sx, sy);
    }
    return root;
}

}  // namespace sb
