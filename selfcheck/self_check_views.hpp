#pragma once
#include "services/ui_builders.hpp"

#include <string>

namespace sb {

struct ClosablePage {
    Object& page;
    Text& title;
    Object& closeBtn;  // "titleBar/closeBtn", left for the caller to bind
};

// A full-screen page NAME with a title bar: the title label TITLE_NAME and a "닫기" button.
ClosablePage closablePage(World& world, Object& canvas, const std::string& name, const std::string& titleName);

// The hidden "loadFail" notice over BOX, for content the table cannot give; it points to the
// button WAY (a word ending in a vowel, as "닫기" and "뒤로" do) as the way out.
Object& loadFailNotice(World& world, Object& parent, ui::Box box, const std::string& what,
                       const std::string& way = "닫기");

// The hidden dimmed panel NAME with a card of HEIGHT headed "살펴본 결과"; returns the card.
Object& resultCard(World& world, Object& parent, const std::string& name, float height);

}  // namespace sb
