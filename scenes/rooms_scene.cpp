#include "scenes/rooms_scene.hpp"

#include "scenes/activity_pages.hpp"
#include "scenes/daily_tools_scene.hpp"
#include "scenes/menu_layout.hpp"
#include "scenes/reference_pages.hpp"
#include "selfcheck/check_list_checker.hpp"
#include "selfcheck/check_list_screen.hpp"
#include "selfcheck/check_main_sc.hpp"
#include "selfcheck/check_set_sc.hpp"
#include "selfcheck/reading_screen.hpp"
#include "selfcheck/req_csv_sc.hpp"
#include "selfcheck/swipe_card_manager.hpp"
#include "selfcheck/swipe_test_screen.hpp"
#include "services/stack_layout.hpp"
#include "services/form_builders.hpp"

#include <functional>

namespace sb {
namespace {

// What goes on a page below its title bar.
using PageFill = std::function<void(Object& page)>;

Ref<Object> hiddenPage(World& world, Object& canvas, const std::string& name, const std::string& title,
                       MainMenu& menu, void (MainMenu::*back)(), const PageFill& fill) {
    World::BuildScope scope(world);  // a page that opens later reads its table then, not now
    Object& page = roomPage(world, canvas, name, title, menu, back);
    fill(page);
    page.setActive(false);
    return page;
}

PageFill notice(World& world, const std::string& text) {
    return [&world, text](Object& page) { comingSoon(world, page, text); };
}

// A sub-page of a room, opened by a tile on its parent page.
struct SubPage {
    Ref<Object> MainMenu::*field;
    const char* name;
    const char* title;
    PageFill fill;
    void (MainMenu::*open)();
};

// The parent page NAME with a tile per sub-page (and any EXTRA tiles), and the sub-pages behind
// them, each going back through BACK.
Ref<Object> pageWithSubPages(World& world, Object& canvas, MainMenu& menu, const std::string& name,
                             const std::string& title, void (MainMenu::*parentBack)(), void (MainMenu::*back)(),
                             const std::vector<SubPage>& pages, std::vector<Tile> extra = {}) {
    Object& top = roomPage(world, canvas, name, title, menu, parentBack);
    std::vector<Tile> tiles;
    for (const SubPage& p : pages) tiles.push_back({std::string(p.name) + "Btn", p.title, p.open});
    tiles.insert(tiles.end(), extra.begin(), extra.end());
    tileGrid(world, top, menu, tiles, 620);
    top.setActive(false);
    for (const SubPage& p : pages) menu.*p.field = hiddenPage(world, canvas, p.name, p.title, menu, back, p.fill);
    return top;
}

// A popup with a message and one close button bound to CLOSE.
Ref<Object> messagePopup(World& world, Object& canvas, const std::string& name, const std::string& text,
                         MainMenu& menu, void (MainMenu::*close)()) {
    Object& card = popupCard(world, canvas, name, 700);
    ui::label(world, card, "message", text, {0, 120, 840, 300}, ui::sizes::body, ui::colors::ink);
    Object& ok = ui::button(world, card, "closeBtn", "닫기", {0, -200, 460, ui::sizes::buttonHeight});
    ui::buttonOf(ok).onClick.bind(menu, close);
    card.parent()->setActive(false);
    return Ref<Object>(card.parent());
}

}  // namespace

void buildReferenceRoom(World& world, Object& canvas, MainMenu& menu) {
    ReadingPage articles = buildReadingPage(world, canvas, "articlePage");
    auto shelf = [&world, &articles](int room) {
        return [&world, &articles, room](Object& page) { fillArticlePage(world, page, room, articles); };
    };
    menu.referRoom = pageWithSubPages(
        world, canvas, menu, "referRoom", "자료실", &MainMenu::HomeGoClick, &MainMenu::ReferRoomBackClick,
        {{&MainMenu::referRoom1, "referRoom1", "건강 정보", shelf(1), &MainMenu::ReferRoom1Click},
         {&MainMenu::referRoom2, "referRoom2", "기억력 지키기", shelf(2), &MainMenu::ReferRoom2Click},
         {&MainMenu::referRoom3, "referRoom3", "생활 안전", shelf(3), &MainMenu::ReferRoom3Click},
         {&MainMenu::referRoom4, "referRoom4", "복지 제도", shelf(4), &MainMenu::ReferRoom4Click}},
        {{"reqPopBtn", "읽을거리", &MainMenu::ReqPopClick, ui::colors::calm},
         {"aboutPopBtn", "이 앱에 대하여", &MainMenu::AboutPopClick, ui::colors::calm}});
    Ref<Object> articlePage(articles.page);
    Event<>& closeArticle = ui::buttonOf(articles.closeBtn).onClick;
    closeArticle.bind([articlePage] {
        if (Object* p = articlePage.get()) p->setActive(false);
    });
    closeArticle.bind(articles.blocks, &reqCSVSC::ContDestroy);
    articles.page.setAsLastSibling();  // over the list it was opened from
    ReadingPopups reading =
        buildReadingPopups(world, canvas, "reqPop1", {"기억력을 지키는 생활 습관", "약을 안전하게 드시는 법"});
    ui::buttonOf(reading.topicsCloseBtn).onClick.bind(menu, &MainMenu::ReqPopClose);
    ui::buttonOf(reading.readingCloseBtn).onClick.bind(menu, &MainMenu::ReqPop1Close);
    ui::buttonOf(reading.readingCloseBtn).onClick.bind(reading.blocks, &reqCSVSC::ContDestroy);
    menu.reqPop = reading.topics;
    menu.reqPop1 = reading.reading;
    // The picture set's licence asks for its credit where the pictures are seen.
    menu.aboutPop = messagePopup(world, canvas, "aboutPop",
                                 "사랑방의 게임 그림은 트위터와 여러 기여자가 만든 Twemoji 그림(CC-BY 4.0)으로 "
                                 "그렸습니다. 글꼴은 나눔글꼴과 Noto Sans CJK(SIL 오픈 폰트 라이선스)입니다.",
                                 menu, &MainMenu::AboutPopClose);
}

void buildCheckRoom(World& world, Object& canvas, MainMenu& menu, SoundManager& sounds) {
    Object& room = roomPage(world, canvas, "checkRoom", "자가 진단", menu, &MainMenu::HomeGoClick);
    ui::label(world, room, "intro", "몸과 마음의 상태를 스스로 살펴보세요.", {0, 640, 960, 100}, ui::sizes::body,
              ui::colors::softInk);
    CheckListPopup check = buildCheckListPopup(world, canvas, sounds);
    auto& main = room.addComponent<CheckMainSC>();
    main.checkPop = check.pop;
    CheckSetSC& set = check.set;
    CheckListChecker& counter = check.checker;

    Object& list = ui::scrollArea(world, room, "checkList", {0, -170, 1000, 1540}, 1540);
    list.addComponent<StackLayout>();
    auto heading = [&](const char* name, const char* text) {
        ui::label(world, list, name, text, {0, 0, 900, 90}, ui::sizes::body, ui::colors::action, Align::Left, true);
    };
    auto choice = [&](const std::string& name, const std::string& text, const ui::ButtonStyle& style = {}) -> Event<>& {
        return ui::buttonOf(ui::withClick(ui::button(world, list, name, text, {0, 0, 900, 150}, style))).onClick;
    };
    // Each choice starts from an empty list and counter, so a second run is as clean as the first.
    struct Questionnaire {
        const char* text;
        void (CheckMainSC::*open)();
    };
    const Questionnaire questionnaires[] = {
        {"기억력 변화 살펴보기", &CheckMainSC::Bt1Click}, {"잘 들리는지 살펴보기", &CheckMainSC::Bt2Click},
        {"눈 건강 살펴보기", &CheckMainSC::Bt3Click},     {"잠 건강 살펴보기", &CheckMainSC::Bt4Click},
        {"식사와 치아 살펴보기", &CheckMainSC::Bt5Click}, {"마음 건강 살펴보기", &CheckMainSC::Bt6Click},
        {"집 안 안전 살펴보기", &CheckMainSC::Bt7Click},
    };
    heading("checkListHeading", "질문에 답하며 살펴보기");
    for (int n = 1; n <= 7; ++n) {
        const Questionnaire& q = questionnaires[n - 1];
        Event<>& click = choice("check" + std::to_string(n) + "Btn", q.text);
        click.bind(set, &CheckSetSC::ContDestroy);
        click.bind(counter, &CheckListChecker::InitCounter);
        click.bind(set, &CheckSetSC::ResultOK);
        click.bind(main, q.open);
        click.bind(set, &CheckSetSC::MakeQuestions, n);
    }

    SwipeTestPanel cards = buildSwipeTestPanel(world, canvas);
    heading("cardTestHeading", "카드를 넘기며 살펴보기");
    const char* cardTests[] = {"마음 건강 카드 (15문항)", "넘어질 위험 카드 (12문항)"};
    for (int n = 1; n <= 2; ++n) {
        const std::string text = cardTests[n - 1];
        Event<>& click = choice("cardTest" + std::to_string(n) + "Btn", text, {ui::colors::calm});
        Ref<Object> panel(cards.panel);
        Ref<Text> title(cards.title);
        click.bind([panel, title, text] {
            if (Object* p = panel.get()) p->setActive(true);
            if (Text* t = title.get()) t->set(text);
        });
        click.bind(cards.manager, &SwipeCardManager::ReadyData, n);
    }
    for (Object* leave : {&cards.closeBtn, &cards.resultBtn}) {
        Event<>& click = ui::buttonOf(*leave).onClick;
        click.bind(cards.manager, &SwipeCardManager::BackMenu);
        Ref<Object> panel(cards.panel);
        click.bind([panel] {
            if (Object* p = panel.get()) p->setActive(false);
        });
    }

    heading("infoHeading", "알아 두세요");
    choice("checkInfoBtn", "자가 진단 안내", {ui::colors::calm}).bind(menu, &MainMenu::CheckRoom1Click);
    room.setActive(false);
    menu.checkRoom = room;
    menu.checkRoom1 = messagePopup(world, canvas, "checkRoom1",
                                   "자가 진단은 의사의 진단을 대신하지 않습니다. 걱정되는 점이 있으면 가까운 "
                                   "보건소나 병원에 문의하세요.",
                                   menu, &MainMenu::CheckRoom1Close);

    auto leave = [&](Object& button) {
        Event<>& click = ui::buttonOf(button).onClick;
        click.bind(set, &CheckSetSC::ResultOK);
        click.bind(set, &CheckSetSC::ContDestroy);
        click.bind(counter, &CheckListChecker::InitCounter);
        click.bind(menu, &MainMenu::CheckPopClose);
    };
    leave(check.closeBtn);
    leave(check.resultOkBtn);
    menu.checkPop = check.pop;
}

void buildMediaRoom(World& world, Object& canvas, MainMenu& menu) {
    menu.mediaRoom = hiddenPage(world, canvas, "mediaRoom", "미디어실", menu, &MainMenu::HomeGoClick,
                                notice(world, "체조와 노래 영상이 이곳에 나옵니다."));
}

void buildActivityRoom(World& world, Object& canvas, MainMenu& menu, const AppSettings& settings) {
    menu.actiRoom = pageWithSubPages(
        world, canvas, menu, "actiRoom", "활동실", &MainMenu::HomeGoClick, &MainMenu::ActiRoomBackClick,
        {{&MainMenu::actiRoom1, "actiRoom1", "맨손 체조",
          [&world, &menu](Object& page) { fillExercisePage(world, page, menu); }, &MainMenu::ActiRoom1Click},
         {&MainMenu::actiRoom2, "actiRoom2", "노래 부르기", notice(world, "함께 부르기 좋은 노래를 소개합니다."),
          &MainMenu::ActiRoom2Click},
         {&MainMenu::actiRoom3, "actiRoom3", "그림 그리기",
          [&world, folder = settings.picturesFolder](Object& page) { fillDrawingPage(world, page, folder); },
          &MainMenu::ActiRoom3Click},
         {&MainMenu::actiRoom4, "actiRoom4", "손으로 만들기", notice(world, "종이접기와 손뜨개를 소개합니다."),
          &MainMenu::ActiRoom4Click}},
        {{"calendarBtn", "달력", &MainMenu::CalendarRoomClick},
         {"alarmBtn", "약 먹을 시간", &MainMenu::AlarmRoomClick},
         {"acti5Btn", "나들이", &MainMenu::ActiRoom5Click},
         {"companionBtn", "함께 쓰는 앱", &MainMenu::ActiRoomClick, ui::colors::calm}});
    menu.actiRoom5 = pageWithSubPages(
        world, canvas, menu, "actiRoom5", "나들이", &MainMenu::ActiRoomBackClick, &MainMenu::ActiRoom5BackClick,
        {{&MainMenu::actiRoom51, "actiRoom51", "가까운 공원", notice(world, "걷기 좋은 가까운 공원을 소개합니다."),
          &MainMenu::ActiRoom51Click},
         {&MainMenu::actiRoom53, "actiRoom53", "문화 시설", notice(world, "복지관과 도서관 같은 문화 시설을 소개합니다."),
          &MainMenu::ActiRoom53Click}});
    menu.actiRoomETC = hiddenPage(world, canvas, "actiRoomETC", "더 알아보기", menu, &MainMenu::ActiRoomBackClick,
                                  notice(world, "그 밖의 활동을 소개합니다."));
    buildCalendarPage(world, canvas, menu);
    buildAlarmPage(world, canvas, menu);
}

}  // namespace sb
