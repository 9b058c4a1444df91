#include "scenes/activity_sub_pages.hpp"

#include "activities/outing_guide.hpp"
#include "activities/page_book.hpp"
#include "selfcheck/self_check_views.hpp"
#include "services/form_builders.hpp"
#include "services/stack_layout.hpp"
#include "shell/panels.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"

namespace sb {
namespace {

// How one kind of book reads: its table, its page, the words of its buttons, and where its text
// stands (below a picture, or alone in very large letters).
struct BookLook {
    const char* table;
    const char* pageName;
    const char* intro;
    const char* unit;
    const char* prevText;
    const char* nextText;
    bool pictures;
};

void fillBookPage(World& world, Object& canvas, Object& page, const BookLook& look) {
    ui::atTop(ui::label(world, page, "intro", look.intro, {0, 660, 960, 100}, ui::sizes::body, ui::colors::softInk));
    const ui::Box listBox{0, -170, 1000, 1540};
    Object& list = ui::scrollArea(world, page, "bookList", listBox, listBox.h);
    fitToScreen(*list.parent());
    list.addComponent<StackLayout>();
    auto& book = page.addComponent<PageBook>();
    book.table = look.table;
    book.unit = look.unit;
    book.nextText = look.nextText;
    book.list = list;
    book.loadFail = loadFailNotice(world, page, listBox, look.pictures ? "만들기를" : "노래를", "뒤로");

    ClosablePage reading = closablePage(world, canvas, look.pageName, "bookTitle");
    Object& sheet = reading.page;
    book.bookPage = sheet;
    book.bookTitle = reading.title;
    // Songs are sung from across a room: the words fill the page. A craft step sits under its picture.
    const float textSize = look.pictures ? 62 : 92;
    const ui::Box headingBox = look.pictures ? ui::Box{0, -60, 960, 100} : ui::Box{0, 610, 960, 110};
    const ui::Box textBox = look.pictures ? ui::Box{0, -330, 1000, 420} : ui::Box{0, 90, 1040, 900};
    if (look.pictures) {
        Object& picture = ui::panel(world, sheet, "picture", {0, 340, 720, 720}, ui::colors::card, 32);
        book.picture = *picture.getComponent<Image>();
    }
    book.headingTX = ui::labelOf(ui::label(world, sheet, "heading", "", headingBox, ui::sizes::heading, ui::colors::action,
                                           Align::Center, true));
    book.textTX = ui::labelOf(ui::label(world, sheet, "text", "", textBox, textSize, ui::colors::ink, Align::Center,
                                        !look.pictures));
    book.countTX = ui::labelOf(ui::label(world, sheet, "count", "", {0, -600, 600, 90}, ui::sizes::body, ui::colors::softInk));
    ui::ButtonStyle big{ui::colors::action, ui::colors::actionText, ui::sizes::heading, 40};
    ui::ButtonStyle back{ui::colors::calm, ui::colors::actionText, ui::sizes::heading, 40};
    Object& prev = ui::atBottom(ui::withClick(ui::button(world, sheet, "prevBtn", look.prevText, {-260, -790, 480, 230}, back)));
    Object& next = ui::atBottom(ui::withClick(ui::button(world, sheet, "nextBtn", look.nextText, {260, -790, 480, 230}, big)));
    ui::buttonOf(prev).onClick.bind(book, &PageBook::PrevClick);
    ui::buttonOf(next).onClick.bind(book, &PageBook::NextClick);
    book.prevBtn = ui::buttonOf(prev);
    book.nextBtn = ui::buttonOf(next);
    Ref<Object> shown(sheet);
    ui::buttonOf(reading.closeBtn).onClick.bind([shown] { hide(shown); });
    sheet.setActive(false);
}

// A wide button of a list page whose press runs whatever the caller binds.
Event<>& entry(World& world, Object& list, const std::string& name, const std::string& text, Color fill) {
    ui::ButtonStyle style{fill, ui::colors::actionText, ui::sizes::heading, 40};
    return ui::buttonOf(ui::withClick(ui::button(world, list, name, text, {0, 0, 900, 200}, style))).onClick;
}

// Leaves PAGE for what OPEN shows: the menu's handlers switch from a fixed parent, not from here.
std::function<void()> leaveFor(MainMenu& menu, Ref<Object> MainMenu::*page, void (MainMenu::*open)()) {
    Ref<MainMenu> m(menu);
    return [m, page, open] {
        if (MainMenu* menu = m.get()) {
            hide(menu->*page);
            (menu->*open)();
        }
    };
}

}  // namespace

void fillSongPage(World& world, Object& canvas, Object& page) {
    fillBookPage(world, canvas, page,
                 {"songs", "songPage", "함께 부를 노래를 고르세요.", "쪽", "앞 절", "다음 절", false});
}

void fillCraftPage(World& world, Object& canvas, Object& page) {
    fillBookPage(world, canvas, page,
                 {"crafts", "craftPage", "만들어 볼 것을 고르세요.", "단계", "앞 단계", "다음 단계", true});
}

void fillOutingPage(World& world, Object& page, const OutingPlan& plan, const std::string& mapSearchUrl) {
    Object& list = ui::scrollArea(world, page, "outing", {0, -100, 1000, 1640}, 1640);
    fitToScreen(*list.parent());
    auto& stack = list.addComponent<StackLayout>();
    stack.fitText = true;
    stack.spacing = 30;
    auto& guide = page.addComponent<OutingGuide>();
    guide.mapSearchUrl = mapSearchUrl;
    auto paragraph = [&](const char* name, const std::string& text, Color color = ui::colors::ink, bool bold = false) {
        ui::label(world, list, name, text, {0, 0, 900, 80}, ui::sizes::body, color, Align::Left, bold);
    };
    paragraph("intro", plan.intro);
    for (const std::string& kind : plan.kinds)
        entry(world, list, kind + "Btn", kind + " 찾기", ui::colors::action).bind(guide, &OutingGuide::Search, kind);
    paragraph("takeHeading", "챙겨 가세요", ui::colors::action, true);
    paragraph("take", plan.take);
    paragraph("safetyHeading", "안전하게 다녀오세요", ui::colors::action, true);
    paragraph("safety", plan.safety);
}

void fillMediaRoom(World& world, Object& page, MainMenu& menu) {
    Object& list = ui::scrollArea(world, page, "mediaList", {0, -100, 1000, 1640}, 1640);
    fitToScreen(*list.parent());
    auto& stack = list.addComponent<StackLayout>();
    stack.fitText = true;
    stack.spacing = 40;
    stack.padding = 50;
    ui::label(world, list, "intro", "화면을 보며 몸을 움직이고, 큰 글씨로 노래를 따라 불러 보세요.", {0, 0, 900, 80},
              ui::sizes::body, ui::colors::softInk, Align::Left);
    entry(world, list, "exerciseBtn", "맨손 체조", ui::colors::action)
        .bind(leaveFor(menu, &MainMenu::mediaRoom, &MainMenu::ActiRoom1Click));
    entry(world, list, "songsBtn", "노래 부르기", ui::colors::action)
        .bind(leaveFor(menu, &MainMenu::mediaRoom, &MainMenu::ActiRoom2Click));
}

void fillMorePages(World& world, Object& page, MainMenu& menu) {
    Object& list = ui::scrollArea(world, page, "moreList", {0, -100, 1000, 1640}, 1640);
    fitToScreen(*list.parent());
    auto& stack = list.addComponent<StackLayout>();
    stack.spacing = 36;
    stack.padding = 50;
    struct Page {
        const char* name;
        const char* text;
        void (MainMenu::*open)();
    };
    const Page pages[] = {
        {"toGameRoomBtn", "게임방", &MainMenu::GameRoomClick},     {"toCheckRoomBtn", "자가 진단", &MainMenu::CheckRoomClick},
        {"toReferRoomBtn", "자료실", &MainMenu::ReferRoomClick},  {"toMediaRoomBtn", "미디어실", &MainMenu::MediaRoomClick},
        {"toCalendarBtn", "달력", &MainMenu::CalendarRoomClick},  {"toAlarmBtn", "약 먹을 시간", &MainMenu::AlarmRoomClick},
    };
    for (const Page& p : pages)
        entry(world, list, p.name, p.text, ui::colors::calm).bind(leaveFor(menu, &MainMenu::actiRoomETC, p.open));
    Ref<MainMenu> m(menu);
    ui::buttonOf(*page.child("titleBar")->child("backBtn")).onClick.bind([m] {
        if (MainMenu* menu = m.get()) hide(menu->actiRoomETC);
    });
}

}  // namespace sb
