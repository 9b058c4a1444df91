#include "selfcheck/self_check_views.hpp"

#include "platform/edge_pin.hpp"

namespace sb {

ClosablePage closablePage(World& world, Object& canvas, const std::string& name, const std::string& titleName) {
    Object& page = ui::screen(world, canvas, name);
    Object& bar = ui::titleBar(world, page);
    Text& title = *ui::label(world, bar, titleName, "", {-110, 0, 780, 200}, ui::sizes::heading, ui::colors::actionText,
                             Align::Center, true)
                       .getComponent<Text>();
    ui::ButtonStyle light{ui::colors::card, ui::colors::action, 54, 30};
    Object& close = ui::withClick(ui::button(world, bar, "closeBtn", "닫기", {400, 0, 250, 150}, light));
    return {page, title, close};
}

Object& loadFailNotice(World& world, Object& parent, ui::Box box, const std::string& what, const std::string& way) {
    Object& fail = ui::panel(world, parent, "loadFail", box, ui::colors::card, 24);
    ui::label(world, fail, "message", what + " 불러오지 못했습니다.\n" + way + "를 누르고 다른 것을 골라 주세요.",
              {0, box.h / 2 - 300, 900, 400}, ui::sizes::body, ui::colors::ink);
    fail.setActive(false);
    return fail;
}

Object& resultCard(World& world, Object& parent, const std::string& name, float height) {
    Object& result = ui::screen(world, parent, name, ui::colors::dim);
    // Centred, and as much taller as the screen is, so a long result has more room.
    Object& card = pin(ui::panel(world, result, "card", {0, 0, 980, height}, ui::colors::card, 48), Edge::Fill);
    ui::atTop(ui::label(world, card, "heading", "살펴본 결과", {0, height / 2 - 110, 880, 120}, ui::sizes::title,
                        ui::colors::action, Align::Center, true));
    result.setActive(false);
    return card;
}

}  // namespace sb
