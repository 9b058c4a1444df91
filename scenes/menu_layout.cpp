#include "scenes/menu_layout.hpp"

#include "platform/utf8.hpp"
#include "shell/notice_box.hpp"

#include <algorithm>

namespace sb {

Object& titledPage(World& world, Object& canvas, const std::string& name, const std::string& title) {
    Object& page = ui::screen(world, canvas, name);
    Object& bar = ui::titleBar(world, page);
    // Between the two bar buttons there is room for about seven full-width letters at title size;
    // a longer title gets smaller letters instead of running under the buttons.
    constexpr float width = 560;
    const auto letters = static_cast<float>(utf8::length(title));
    const float size = std::min(ui::sizes::title, width / std::max(letters, 1.0f));
    ui::label(world, bar, "title", title, {0, 0, width, 200}, size, ui::colors::actionText, Align::Center, true);
    return page;
}

Object& roomPage(World& world, Object& canvas, const std::string& name, const std::string& title, MainMenu& menu,
                 void (MainMenu::*back)()) {
    Object& page = titledPage(world, canvas, name, title);
    Object& bar = *page.child("titleBar");
    ui::ButtonStyle light{ui::colors::card, ui::colors::action, 54, 30};
    if (back) {
        Object& b = ui::withClick(ui::button(world, bar, "backBtn", "뒤로", {-400, 0, 250, 150}, light));
        ui::buttonOf(b).onClick.bind(menu, back);
    }
    Object& home = ui::withClick(ui::button(world, bar, "homeBtn", "처음으로", {400, 0, 250, 150}, light));
    ui::buttonOf(home).onClick.bind(menu, &MainMenu::HomeGoClick);
    return page;
}

void tileGrid(World& world, Object& parent, MainMenu& menu, const std::vector<Tile>& tiles, float top, float height) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // A last tile alone in its row stands in the middle.
        float x = i % 2 == 1 ? 250 : i + 1 == tiles.size() ? 0 : -250;
        float y = top - height / 2 - static_cast<float>(i / 2) * (height + 40);
        ui::ButtonStyle style{tiles[i].fill, ui::colors::actionText, ui::sizes::heading, 40};
        Object& b = ui::withClick(ui::button(world, parent, tiles[i].name, tiles[i].text, {x, y, 470, height}, style));
        if (tiles[i].handler) ui::buttonOf(b).onClick.bind(menu, tiles[i].handler);
        else ui::buttonOf(b).onClick.bind(tiles[i].run);
    }
}

Object& popupCard(World& world, Object& canvas, const std::string& name, float height) {
    Object& backdrop = ui::screen(world, canvas, name, ui::colors::dim);
    return ui::panel(world, backdrop, "card", {0, 0, 940, height}, ui::colors::card, 48);
}

void buildNoticeBox(World& world, Object& canvas) {
    Object& card = popupCard(world, canvas, "noticeBox", 1000);
    ui::label(world, card, "title", "알려 드립니다", {0, 390, 860, 110}, ui::sizes::heading, ui::colors::ink, Align::Center,
              true);
    Text& text = ui::labelOf(ui::label(world, card, "noticeText", "", {0, 30, 860, 560}, ui::sizes::body,
                                       ui::colors::ink, Align::Left));
    auto& notices = world.create("Notices", &canvas).addComponent<NoticeBox>();
    notices.box = card.parent();
    notices.noticeText = text;
    Object& ok = ui::withClick(ui::button(world, card, "okBtn", "확인", {0, -380, 600, ui::sizes::buttonHeight}));
    ui::buttonOf(ok).onClick.bind(notices, &NoticeBox::Close);
    card.parent()->setActive(false);
}

}  // namespace sb
