#include "shell/main_menu.hpp"
#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>


namespace sb {
namespace {

class RoomsWalk : public test::MainMenuSceneTest {
protected:
    // Every text shown under O, with the path to it.
    void texts(const Object& o, const std::string& path, std::vector<std::pair<std::string, std::string>>& out) {
        if (!o.activeInHierarchy()) return;
        if (auto* t = o.getComponent<Text>()) out.emplace_back(path, t->text());
        for (const auto& c : o.children())
            if (c->alive()) texts(*c, path + "/" + c->name(), out);
    }
};

// Walks every page of the reference, media and activity rooms as their tiles open them, and
// reads what each shows: no page is left saying that its content comes later.
TEST_F(RoomsWalk, NoRoomPageShowsAPlaceholder) {
    MainMenu& menu = *at("MainMenu").getComponent<MainMenu>();
    struct Page {
        Ref<Object> MainMenu::*field;
        void (MainMenu::*parent)();  // shows the page whose tile opens it, or none
        void (MainMenu::*open)();
    };
    const Page pages[] = {
        {&MainMenu::referRoom, nullptr, &MainMenu::ReferRoomClick},
        {&MainMenu::referRoom1, &MainMenu::ReferRoomClick, &MainMenu::ReferRoom1Click},
        {&MainMenu::referRoom2, &MainMenu::ReferRoomClick, &MainMenu::ReferRoom2Click},
        {&MainMenu::referRoom3, &MainMenu::ReferRoomClick, &MainMenu::ReferRoom3Click},
        {&MainMenu::referRoom4, &MainMenu::ReferRoomClick, &MainMenu::ReferRoom4Click},
        {&MainMenu::mediaRoom, nullptr, &MainMenu::MediaRoomClick},
        {&MainMenu::actiRoom, nullptr, &MainMenu::ActiRoomBackClick},
        {&MainMenu::actiRoom1, &MainMenu::ActiRoomBackClick, &MainMenu::ActiRoom1Click},
        {&MainMenu::actiRoom2, &MainMenu::ActiRoomBackClick, &MainMenu::ActiRoom2Click},
        {&MainMenu::actiRoom3, &MainMenu::ActiRoomBackClick, &MainMenu::ActiRoom3Click},
        {&MainMenu::actiRoom4, &MainMenu::ActiRoomBackClick, &MainMenu::ActiRoom4Click},
        {&MainMenu::actiRoom5, &MainMenu::ActiRoomBackClick, &MainMenu::ActiRoom5Click},
        {&MainMenu::actiRoom51, &MainMenu::ActiRoom5Click, &MainMenu::ActiRoom51Click},
        {&MainMenu::actiRoom53, &MainMenu::ActiRoom5Click, &MainMenu::ActiRoom53Click},
    };
    std::vector<std::pair<std::string, std::string>> shown;
    auto read = [&](Object* page) {
        ASSERT_NE(page, nullptr);
        frames(2);
        ASSERT_TRUE(page->activeInHierarchy()) << page->name();
        texts(*page, page->name(), shown);
    };
    for (const Page& p : pages) {
        if (p.parent) (menu.*p.parent)();
        (menu.*p.open)();
        read((menu.*p.field).get());
        menu.HomeGoClick();
    }
    press("actiRoomBtn");
    press("actiRoom/moreBtn");
    read(menu.actiRoomETC.get());

    // The lists that pages build when they open were read too.
    EXPECT_THAT(shown, ::testing::Contains(::testing::Pair("actiRoom2/bookList/content/book1Btn/label", "아리랑")));
    for (const auto& [path, text] : shown)
        for (const char* placeholder : {"이곳에 실립니다", "이곳에 나옵니다", "준비 중", "소개합니다"})
            EXPECT_EQ(text.find(placeholder), std::string::npos) << path << " says \"" << text << "\"";
}

}  // namespace
}  // namespace sb
