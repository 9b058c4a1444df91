/*
 * Builds the reference, check, media and activity rooms once and leaves their pages hidden on the
 * canvas, storing each page in a MainMenu field so that the menu's click handlers can switch
 * between them. Two helpers do the common work: one makes a single hidden page, the other a parent
 * page of tiles with the pages behind them. Pages get their content through filler functions that
 * run while the room is being built, whereas the bound click handlers run much later and therefore
 * hold Refs or copies instead of local references. In the check room, one questionnaire popup and
 * one card panel are shared by their tests, so the order of the handlers on a button matters.
 */
#include "scenes/rooms_scene.hpp"

#include "scenes/activity_pages.hpp"
#include "scenes/activity_sub_pages.hpp"
#include "scenes/daily_tools_scene.hpp"
#include "scenes/menu_layout.hpp"
#include "records/self_check_history.hpp"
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
#include "shell/panels.hpp"
#include "services/form_builders.hpp"
#include "shell/shows_on_top.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"

#include <functional>

namespace sb {
namespace {

// What goes on a page below its title bar.
using PageFill = std::function<void(Object& page)>;

// FILL runs exactly once, before this returns, so a filler may capture locals of the calling
// builder by reference. The page is switched off only after it has been filled, and the result is
// a Ref that can go straight into a MainMenu field.
Ref<Object> hiddenPage(World& world, Object& canvas, const std::string& name, const std::string& title,
                       MainMenu& menu, void (MainMenu::*back)(), const PageFill& fill) {
    World::BuildScope scope(world);  // a page that opens later reads its table then, not now
    Object& page = roomPage(world, canvas, name, title, menu, back);
    fill(page);
    page.setActive(false);
    return page;
}

// A sub-page of a room, opened by a tile on its parent page.
struct SubPage {
    // Pointer to the MainMenu field that receives the finished page, so one loop can fill a
    // different field for each entry.
    Ref<Object> MainMenu::*field;
    const char* name;
    const char* title;
    PageFill fill;
    // Handler of the tile on the parent page; the page's own way back is not kept here because the
    // sub-pages of one parent share it.
    void (MainMenu::*open)();
};

// The parent page NAME with a tile per sub-page (and any EXTRA tiles), and the sub-pages behind
// them, each going back through BACK.
Ref<Object> pageWithSubPages(World& world, Object& canvas, MainMenu& menu, const std::string& name,
                             const std::string& title, void (MainMenu::*parentBack)(), void (MainMenu::*back)(),
                             const std::vector<SubPage>& pages, std::vector<Tile> extra = {}) {
    // Two ways back are in play: parentBack belongs to this page, while back goes to the
    // sub-pages. For the reference room these are HomeGoClick and ReferRoomBackClick.
    Object& top = roomPage(world, canvas, name, title, menu, parentBack);
    std::vector<Tile> tiles;
    // The tile's object name comes from the page's name: "referRoom1" gives the tile
    // "referRoom1Btn".
    for (const SubPage& p : pages) tiles.push_back({std::string(p.name) + "Btn", p.title, p.open});
    tiles.insert(tiles.end(), extra.begin(), extra.end());
    tileGrid(world, top, menu, tiles, 620);
    top.setActive(false);
    // Sub-pages are built on the canvas and not inside the parent page, so switching the parent
    // off does not take the opened sub-page with it.
    for (const SubPage& p : pages) menu.*p.field = hiddenPage(world, canvas, p.name, p.title, menu, back, p.fill);
    return top;
}

// Asks once, before the first result is kept, whether results may stay on the device.
Ref<Object> buildConsentPopup(World& world, Object& canvas, SelfCheckHistory& history) {
    // popupCard hands back the card, whose parent is the backdrop. Showing, hiding and the
    // returned Ref all concern that parent, since switching only the card would leave the backdrop
    // behind.
    Object& card = popupCard(world, canvas, "consentPop", 1100);
    ui::label(world, card, "question", "결과를 남겨 둘까요?", {0, 430, 860, 110}, ui::sizes::heading, ui::colors::ink,
              Align::Center, true);
    ui::label(world, card, "explain",
              "자가 진단 결과와 날짜를 이 기기 안에만 남겨 두면, 다음에 지난번 결과를 보실 수 있습니다. 결과는 "
              "다른 곳으로 보내지 않으며, 자가 진단 방에서 언제든 지울 수 있습니다.",
              {0, 80, 860, 520}, ui::sizes::body, ui::colors::ink, Align::Left);
    Object& yes = ui::withClick(ui::button(world, card, "agreeBtn", "남겨 두기", {-220, -400, 400, ui::sizes::buttonHeight}));
    // Both answers go to the history object, which also receives this popup as its consentPop in
    // buildCheckRoom.
    ui::buttonOf(yes).onClick.bind(history, &SelfCheckHistory::Agree);
    ui::ButtonStyle quiet{ui::colors::muted, ui::colors::ink, ui::sizes::button, 36};
    Object& no = ui::withClick(
        ui::button(world, card, "declineBtn", "남기지 않기", {220, -400, 400, ui::sizes::buttonHeight}, quiet));
    ui::buttonOf(no).onClick.bind(history, &SelfCheckHistory::Decline);
    ui::sameTextSize({&yes, &no});
    card.parent()->addComponent<ShowsOnTop>();
    card.parent()->setActive(false);
    return Ref<Object>(card.parent());
}

// A popup with a message and one close button bound to CLOSE.
Ref<Object> messagePopup(World& world, Object& canvas, const std::string& name, const std::string& text,
                         MainMenu& menu, void (MainMenu::*close)()) {
    Object& card = popupCard(world, canvas, name, 1100);
    ui::label(world, card, "message", text, {0, 160, 860, 640}, ui::sizes::body, ui::colors::ink);
    Object& ok = ui::button(world, card, "closeBtn", "닫기", {0, -420, 460, ui::sizes::buttonHeight});
    // The caller chooses the menu handler that closes the popup, so this helper needs no knowledge
    // of which field the popup ends up in.
    ui::buttonOf(ok).onClick.bind(menu, close);
    card.parent()->setActive(false);
    return Ref<Object>(card.parent());
}

// The way to actiRoomETC, which none of the menu's handlers shows.
std::function<void()> openMorePages(MainMenu& menu) {
    // Keeps a Ref and not the plain reference, so a click that comes after the menu is gone finds
    // null and does nothing.
    Ref<MainMenu> m(menu);
    return [m] {
        // Both fields are read at the click. They cannot be read earlier: buildActivityRoom calls
        // openMorePages while it is still assembling the arguments for actiRoom, before either
        // field has been assigned.
        if (MainMenu* menu = m.get()) switchPanel(menu->actiRoom, menu->actiRoomETC);
    };
}

// The entries are matched to OutingPlan's members by position: introduction, places to search for,
// what to bring, safety advice. Swapping two of the strings would still compile and put the text
// under the wrong heading.
const OutingPlan kParkOuting{
    "아래 단추를 누르면 인터넷 지도가 열리고, 가까운 공원과 산책로를 찾아 보여 드립니다. 걷기 좋은 곳을 골라 "
    "다녀와 보세요.",
    {"공원", "산책로"},
    "편한 신발을 신고, 물과 모자, 휴대전화, 늘 드시는 약, 이름과 연락처를 적은 쪽지를 챙기세요. 햇볕이 강한 "
    "날에는 양산도 좋습니다.",
    "나가기 전에 가족이나 이웃에게 어디에 가는지 알려 주세요. 한여름 한낮과 길이 어는 날은 피하고, 힘들면 "
    "그늘에서 쉬세요. 어두워지기 전에 돌아오세요. 가슴이 답답하거나 어지러우면 걸음을 멈추고 119에 전화하세요."};

const OutingPlan kCultureOuting{
    "아래 단추를 누르면 인터넷 지도가 열리고, 가까운 복지관과 도서관, 박물관을 찾아 보여 드립니다. 가기 전에 "
    "전화로 여는 시간을 물어보세요.",
    {"노인복지관", "도서관", "박물관"},
    "신분증, 휴대전화, 안경, 물을 챙기세요. 강좌에 다니신다면 필기구도 있으면 좋습니다.",
    "버스나 지하철에서는 손잡이를 꼭 잡으세요. 사람이 많은 곳에서는 가방을 앞으로 메고, 길을 잃으면 가까운 "
    "가게나 직원에게 도움을 청하세요. 모르는 사람이 건강식품이나 물건을 사라고 권하면 그 자리에서 정하지 마세요."};

}  // namespace

// The order here matters: the reading page comes first because the shelf fillers need it, then the
// room with its four shelves, then the popups opened from the extra tiles.
void buildReferenceRoom(World& world, Object& canvas, MainMenu& menu) {
    ReadingPage articles = buildReadingPage(world, canvas, "articlePage");
    // Makes a filler for one shelf, so shelf(2) fills its page with room 2 and opens articles in
    // the same reading page as the others. Capturing the local articles by reference works because
    // pageWithSubPages runs the fillers before it returns.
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
    // The close button gets two handlers: this one hides the page, and the next calls ContDestroy
    // on the blocks that hold the article.
    closeArticle.bind([articlePage] {
        if (Object* p = articlePage.get()) p->setActive(false);
    });
    closeArticle.bind(articles.blocks, &reqCSVSC::ContDestroy);
    // Needed because the reading page was created before the shelves and would otherwise stay
    // beneath them in sibling order.
    articles.page.setAsLastSibling();  // over the list it was opened from
    ReadingPopups reading =
        buildReadingPopups(world, canvas, "reqPop1", {"기억력을 지키는 생활 습관", "약을 안전하게 드시는 법"});
    // The two popups close separately: the topic list only through the menu, the reading one
    // through the menu and then ContDestroy on its blocks, as with the articles above.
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

// The questionnaire popup is made before the list of tests because the buttons bind to its set and
// counter. The history must exist before the first test is added too, since each test registers
// its result line there.
void buildCheckRoom(World& world, Object& canvas, MainMenu& menu, SoundManager& sounds) {
    Object& room = roomPage(world, canvas, "checkRoom", "자가 진단", menu, &MainMenu::HomeGoClick);
    ui::atTop(ui::label(world, room, "intro", "몸과 마음의 상태를 스스로 살펴보세요.", {0, 640, 960, 100},
                        ui::sizes::body, ui::colors::softInk));
    CheckListPopup check = buildCheckListPopup(world, canvas, sounds);
    auto& main = room.addComponent<CheckMainSC>();
    // The same popup is stored in menu.checkPop at the end, so the side that opens a test and the
    // side that closes it refer to one object.
    main.checkPop = check.pop;
    CheckSetSC& set = check.set;
    CheckListChecker& counter = check.checker;

    // Everything added to this list is given position 0, 0 and a real size only: the StackLayout
    // puts the rows in place, so the order of the calls below is the order on the page.
    Object& list = ui::scrollArea(world, room, "checkList", {0, -170, 1000, 1540}, 1540);
    // The parent is the scroll area's frame; the list itself is the content that moves inside it.
    fitToScreen(*list.parent());
    list.addComponent<StackLayout>();
    auto heading = [&](const char* name, const char* text) {
        ui::label(world, list, name, text, {0, 0, 900, 90}, ui::sizes::body, ui::colors::action, Align::Left, true);
    };
    auto& history = room.addComponent<SelfCheckHistory>();
    world.setInstance(&history);
    // Returns the button's click event so the caller can add its own handlers. withClick has
    // already been applied by then, so its handler stands ahead of the caller's.
    auto choice = [&](const std::string& name, const std::string& text, const ui::ButtonStyle& style = {}) -> Event<>& {
        return ui::buttonOf(ui::withClick(ui::button(world, list, name, text, {0, 0, 900, 150}, style))).onClick;
    };
    // Under a test's button, its last kept result (hidden until there is one).
    auto lastLine = [&](const std::string& test) {
        // The test's id is the key in history.lastLines, and the label's name adds "Last" to it:
        // the third questionnaire has the key "checklist-3" and the label "checklist-3Last".
        Object& line = ui::label(world, list, test + "Last", "", {0, 0, 880, 90}, ui::sizes::body, ui::colors::softInk,
                                 Align::Left);
        line.setActive(false);
        history.lastLines[test] = line.getComponent<Text>();
    };
    // Each choice starts from an empty list and counter, so a second run is as clean as the first.
    struct Questionnaire {
        const char* text;
        void (CheckMainSC::*open)();
    };
    // A row's position is its questionnaire number: the third row opens with Bt3Click and gets
    // MakeQuestions(3). Moving a row without its handler would pair a button's text with other
    // questions.
    const Questionnaire questionnaires[] = {
        {"기억력 변화 살펴보기", &CheckMainSC::Bt1Click}, {"잘 들리는지 살펴보기", &CheckMainSC::Bt2Click},
        {"눈 건강 살펴보기", &CheckMainSC::Bt3Click},     {"잠 건강 살펴보기", &CheckMainSC::Bt4Click},
        {"식사와 치아 살펴보기", &CheckMainSC::Bt5Click}, {"마음 건강 살펴보기", &CheckMainSC::Bt6Click},
        {"집 안 안전 살펴보기", &CheckMainSC::Bt7Click},
    };
    heading("checkListHeading", "질문에 답하며 살펴보기");
    // The bound has to match the number of rows in the table; n runs from 1 because the button
    // names, the keys and MakeQuestions count from 1, while the array counts from 0.
    for (int n = 1; n <= 7; ++n) {
        const Questionnaire& q = questionnaires[n - 1];
        Event<>& click = choice("check" + std::to_string(n) + "Btn", q.text);
        // MakeQuestions has to stay last. ContDestroy after it would empty the list that was just
        // filled, and the counter must be reset before answers to the new questions are counted.
        click.bind(set, &CheckSetSC::ContDestroy);
        click.bind(counter, &CheckListChecker::InitCounter);
        click.bind(set, &CheckSetSC::ResultOK);
        click.bind(main, q.open);
        click.bind(set, &CheckSetSC::MakeQuestions, n);
        lastLine("checklist-" + std::to_string(n));
    }

    // Both card tests share this one panel, which is why each button has to set the title as well
    // as choose its cards.
    SwipeTestPanel cards = buildSwipeTestPanel(world, canvas);
    heading("cardTestHeading", "카드를 넘기며 살펴보기");
    const char* cardTests[] = {"마음 건강 카드 (15문항)", "넘어질 위험 카드 (12문항)"};
    for (int n = 1; n <= 2; ++n) {
        const std::string text = cardTests[n - 1];
        Event<>& click = choice("cardTest" + std::to_string(n) + "Btn", text, {ui::colors::calm});
        Ref<Object> panel(cards.panel);
        Ref<Text> title(cards.title);
        // The panel is switched on and given its title before ReadyData receives the test number,
        // so the manager starts its work on a visible panel.
        click.bind([panel, title, text] {
            if (Object* p = panel.get()) p->setActive(true);
            if (Text* t = title.get()) t->set(text);
        });
        click.bind(cards.manager, &SwipeCardManager::ReadyData, n);
        lastLine("cards-" + std::to_string(n));
    }
    // Closing early and leaving from the result take the same path: BackMenu on the manager first,
    // then the panel is hidden.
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
    choice("consentBtn", "", {ui::colors::muted, ui::colors::ink}).bind(history, &SelfCheckHistory::ConsentButton);
    // The button was made with an empty label. Since choice returns only the click event, the
    // label is found again through the button's name and handed to the history object.
    history.consentButtonLabel = ui::labelOf(*list.child("consentBtn"));
    history.consentPop = buildConsentPopup(world, canvas, history);
    room.setActive(false);
    menu.checkRoom = room;
    menu.checkRoom1 = messagePopup(world, canvas, "checkRoom1",
                                   "자가 진단은 의사의 진단을 대신하지 않습니다. 걱정되는 점이 있으면 가까운 "
                                   "보건소나 병원에 문의하세요.",
                                   menu, &MainMenu::CheckRoom1Close);

    // Both buttons that end a questionnaire run the same steps, with the popup closed last, after
    // the questions and the counter have been cleared. The next test clears them again, so neither
    // path depends on the other having run.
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

// A room without sub-pages, so a single hidden page is enough and its way back leads straight
// home.
void buildMediaRoom(World& world, Object& canvas, MainMenu& menu) {
    menu.mediaRoom = hiddenPage(world, canvas, "mediaRoom", "미디어실", menu, &MainMenu::HomeGoClick,
                                [&world, &menu](Object& page) { fillMediaRoom(world, page, menu); });
}

void buildActivityRoom(World& world, Object& canvas, MainMenu& menu, const AppSettings& settings) {
    auto songs = [&world, &canvas](Object& page) { fillSongPage(world, canvas, page); };
    auto crafts = [&world, &canvas](Object& page) { fillCraftPage(world, canvas, page); };
    // The first four tiles have plain pages behind them. Calendar, alarm, outings and the
    // "moreBtn" page are extra tiles because their pages are built separately below; "moreBtn"
    // passes a function where the others name a menu handler, hence its nullptr.
    menu.actiRoom = pageWithSubPages(
        world, canvas, menu, "actiRoom", "활동실", &MainMenu::HomeGoClick, &MainMenu::ActiRoomBackClick,
        {{&MainMenu::actiRoom1, "actiRoom1", "맨손 체조",
          [&world, &menu](Object& page) { fillExercisePage(world, page, menu); }, &MainMenu::ActiRoom1Click},
         {&MainMenu::actiRoom2, "actiRoom2", "노래 부르기", songs, &MainMenu::ActiRoom2Click},
         {&MainMenu::actiRoom3, "actiRoom3", "그림 그리기",
          [&world, folder = settings.picturesFolder](Object& page) { fillDrawingPage(world, page, folder); },
          &MainMenu::ActiRoom3Click},
         {&MainMenu::actiRoom4, "actiRoom4", "손으로 만들기", crafts, &MainMenu::ActiRoom4Click}},
        {{"calendarBtn", "달력", &MainMenu::CalendarRoomClick},
         {"alarmBtn", "약 먹을 시간", &MainMenu::AlarmRoomClick},
         {"acti5Btn", "나들이", &MainMenu::ActiRoom5Click},
         {"moreBtn", "둘러보기", nullptr, ui::colors::calm, openMorePages(menu)},
         {"companionBtn", "함께 쓰는 앱", &MainMenu::ActiRoomClick, ui::colors::calm}});
    const std::string map = settings.mapSearchUrl;
    // The plan and the map address are copied into the filler, so it does not depend on the
    // settings object or on the argument passed here.
    auto outing = [&world, map](OutingPlan plan) {
        return [&world, map, plan](Object& page) { fillOutingPage(world, page, plan, map); };
    };
    // Outings form a second level: this page goes back to the activity room, while its two
    // sub-pages go back to this page's own handler, ActiRoom5BackClick.
    menu.actiRoom5 = pageWithSubPages(
        world, canvas, menu, "actiRoom5", "나들이", &MainMenu::ActiRoomBackClick, &MainMenu::ActiRoom5BackClick,
        {{&MainMenu::actiRoom51, "actiRoom51", "가까운 공원", outing(kParkOuting), &MainMenu::ActiRoom51Click},
         {&MainMenu::actiRoom53, "actiRoom53", "문화 시설", outing(kCultureOuting), &MainMenu::ActiRoom53Click}});
    menu.actiRoomETC = hiddenPage(world, canvas, "actiRoomETC", "둘러보기", menu, &MainMenu::ActiRoomBackClick,
                                  [&world, &menu](Object& page) { fillMorePages(world, page, menu); });
    buildCalendarPage(world, canvas, menu);
    buildAlarmPage(world, canvas, menu);
}

}  // namespace sb
