#pragma once
#include "services/ui_builders.hpp"
#include "shell/main_menu.hpp"

#include <functional>
#include <string>
#include <vector>

namespace sb {

// A full-screen page with a title bar ("titleBar", holding the label "title"); content goes below y = 700.
Object& titledPage(World& world, Object& canvas, const std::string& name, const std::string& title);

// A room page: a full-screen panel with a title bar, a back button (bound to BACK, or none)
// and a home button. Content goes below y = 700.
Object& roomPage(World& world, Object& canvas, const std::string& name, const std::string& title, MainMenu& menu,
                 void (MainMenu::*back)());

// The back button of a room page built without one: "뒤로" at the left of its title bar, its label
// growing with the home button's.
Object& barBackButton(World& world, Object& page);

struct Tile {
    std::string name;
    std::string text;
    void (MainMenu::*handler)();  // or, when none, RUN
    Color fill = ui::colors::action;
    std::function<void()> run = {};
};

// Big buttons in two columns, rows of HEIGHT from TOP (a y offset) down; a last one alone is centred.
void tileGrid(World& world, Object& parent, MainMenu& menu, const std::vector<Tile>& tiles, float top,
              float height = 260);

// A centred popup card over a dimmed screen; returns the card.
Object& popupCard(World& world, Object& canvas, const std::string& name, float height);

// The box "noticeBox" that shows what the app has to tell the person ("noticeText") with an
// "확인" button ("okBtn"); build it last, over everything.
void buildNoticeBox(World& world, Object& canvas);

}  // namespace sb
