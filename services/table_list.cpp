#include "services/table_list.hpp"

#include "services/stack_layout.hpp"
#include "services/ui_builders.hpp"

namespace sb {
namespace {

void empty(Object& list) {
    for (const auto& child : list.children()) child->destroy();
}

}  // namespace

void refillFromTable(World& world, Object& list, Object* loadFail, const std::string& table,
                     const std::function<void()>& fill) {
    empty(list);
    bool filled = true;
    try {
        fill();
    } catch (const std::exception& e) {
        world.log().line(table + ": " + e.what());
        empty(list);
        filled = false;
    }
    if (loadFail) loadFail->setActive(!filled);
    if (auto* stack = list.getComponent<StackLayout>()) stack->arrange();
}

Object& listEntry(World& world, Object& list, const std::string& name, const std::string& title,
                  const std::string& note) {
    // Warm paper on the list's white, with a green edge, so each entry reads as something to press.
    ui::ButtonStyle style{ui::colors::paper, ui::colors::ink, ui::sizes::button, 32};
    Object& b = ui::withClick(ui::button(world, list, name, title, {0, 0, 920, 260}, style));
    Object& edge = ui::panel(world, b, "edge", {-448, 0, 24, 200}, ui::colors::action, 12);
    edge.getComponent<Image>()->raycastTarget = false;
    Object& label = *b.child("label");
    label.getComponent<Text>()->bold = true;
    label.transform().localPosition.y = 40;
    ui::label(world, b, "note", note, {0, -70, 860, 80}, ui::sizes::body, ui::colors::softInk);
    return b;
}

}  // namespace sb
