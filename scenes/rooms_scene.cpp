#include "scenes/rooms_scene.hpp"

#include "scenes/menu_layout.hpp"

namespace sb {
namespace {

Ref<Object> hiddenPage(World& world, Object& canvas, const std::string& name, const std::string& title,
                       MainMenu& menu, void (MainMenu::*back)(), const std::string& notice) {
    Object& page = roomPage(world, canvas, name, title, menu, back);
    comingSoon(world, page, notice);
    page.setActive(false);
    return page;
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
    Object& top = roomPage(world, canvas, "referRoom", "자료실", menu, &MainMenu::HomeGoClick);
    tileGrid(world, top, menu,
             {{"refer1Btn", "건강 정보", &MainMenu::ReferRoom1Click},
              {"refer2Btn", "기억력 지키기", &MainMenu::ReferRoom2Click},
              {"refer3Btn", "생활 안전", &MainMenu::ReferRoom3Click},
              {"refer4Btn", "복지 제도", &MainMenu::ReferRoom4Click},
              {"reqPopBtn", "읽을거리", &MainMenu::ReqPopClick, ui::colors::calm}},
             620);
    top.setActive(false);
    menu.referRoom = top;
    menu.referRoom1 = hiddenPage(world, canvas, "referRoom1", "건강 정보", menu, &MainMenu::ReferRoomBackClick,
                                 "건강한 생활 습관에 관한 글이 이곳에 실립니다.");
    menu.referRoom2 = hiddenPage(world, canvas, "referRoom2", "기억력 지키기", menu, &MainMenu::ReferRoomBackClick,
                                 "기억력을 지키는 방법에 관한 글이 이곳에 실립니다.");
    menu.referRoom3 = hiddenPage(world, canvas, "referRoom3", "생활 안전", menu, &MainMenu::ReferRoomBackClick,
                                 "집 안팎의 안전에 관한 글이 이곳에 실립니다.");
    menu.referRoom4 = hiddenPage(world, canvas, "referRoom4", "복지 제도", menu, &MainMenu::ReferRoomBackClick,
                                 "어르신을 위한 복지 제도 안내가 이곳에 실립니다.");
    menu.reqPop = messagePopup(world, canvas, "reqPop", "읽을거리 목록이 이곳에 나옵니다.", menu,
                               &MainMenu::ReqPopClose);
    menu.reqPop1 = messagePopup(world, canvas, "reqPop1", "고른 읽을거리의 내용이 이곳에 나옵니다.", menu,
                                &MainMenu::ReqPop1Close);
}

void buildCheckRoom(World& world, Object& canvas, MainMenu& menu) {
    Object& room = roomPage(world, canvas, "checkRoom", "자가 진단", menu, &MainMenu::HomeGoClick);
    ui::label(world, room, "intro", "몸과 마음의 상태를 스스로 살펴보세요.", {0, 560, 960, 120}, ui::sizes::body,
              ui::colors::softInk);
    comingSoon(world, room, "마음 건강과 기억력 자가 진단 문항이 이곳에 나옵니다.");
    ui::ButtonStyle calm{ui::colors::calm, ui::colors::actionText, ui::sizes::button, 36};
    Object& info = ui::button(world, room, "checkInfoBtn", "진단 안내", {0, -420, 600, ui::sizes::buttonHeight}, calm);
    ui::buttonOf(info).onClick.bind(menu, &MainMenu::CheckRoom1Click);
    room.setActive(false);
    menu.checkRoom = room;
    menu.checkRoom1 = messagePopup(world, canvas, "checkRoom1",
                                   "자가 진단은 의사의 진단을 대신하지 않습니다. 걱정되는 점이 있으면 가까운 "
                                   "보건소나 병원에 문의하세요.",
                                   menu, &MainMenu::CheckRoom1Close);
    menu.checkPop = messagePopup(world, canvas, "checkPop", "진단 문항이 이곳에 나옵니다.", menu,
                                 &MainMenu::CheckPopClose);
}

void buildMediaRoom(World& world, Object& canvas, MainMenu& menu) {
    menu.mediaRoom = hiddenPage(world, canvas, "mediaRoom", "미디어실", menu, &MainMenu::HomeGoClick,
                                "체조와 노래 영상이 이곳에 나옵니다.");
}

void buildActivityRoom(World& world, Object& canvas, MainMenu& menu) {
    Object& top = roomPage(world, canvas, "actiRoom", "활동실", menu, &MainMenu::HomeGoClick);
    tileGrid(world, top, menu,
             {{"acti1Btn", "맨손 체조", &MainMenu::ActiRoom1Click},
              {"acti2Btn", "노래 부르기", &MainMenu::ActiRoom2Click},
              {"acti3Btn", "그림 그리기", &MainMenu::ActiRoom3Click},
              {"acti4Btn", "손으로 만들기", &MainMenu::ActiRoom4Click},
              {"acti5Btn", "나들이", &MainMenu::ActiRoom5Click},
              {"companionBtn", "함께 쓰는 앱", &MainMenu::ActiRoomClick, ui::colors::calm}},
             620);
    top.setActive(false);
    menu.actiRoom = top;
    const std::pair<const char*, const char*> pages[] = {
        {"맨손 체조", "의자에 앉아서 하는 쉬운 체조를 소개합니다."},
        {"노래 부르기", "함께 부르기 좋은 노래를 소개합니다."},
        {"그림 그리기", "색칠하기와 따라 그리기를 소개합니다."},
        {"손으로 만들기", "종이접기와 손뜨개를 소개합니다."},
    };
    Ref<Object>* targets[] = {&menu.actiRoom1, &menu.actiRoom2, &menu.actiRoom3, &menu.actiRoom4};
    for (int i = 0; i < 4; ++i)
        *targets[i] = hiddenPage(world, canvas, "actiRoom" + std::to_string(i + 1), pages[i].first, menu,
                                 &MainMenu::ActiRoomBackClick, pages[i].second);

    Object& outing = roomPage(world, canvas, "actiRoom5", "나들이", menu, &MainMenu::ActiRoomBackClick);
    tileGrid(world, outing, menu,
             {{"acti51Btn", "가까운 공원", &MainMenu::ActiRoom51Click},
              {"acti53Btn", "문화 시설", &MainMenu::ActiRoom53Click}},
             620);
    outing.setActive(false);
    menu.actiRoom5 = outing;
    menu.actiRoom51 = hiddenPage(world, canvas, "actiRoom51", "가까운 공원", menu, &MainMenu::ActiRoom5BackClick,
                                 "걷기 좋은 가까운 공원을 소개합니다.");
    menu.actiRoom53 = hiddenPage(world, canvas, "actiRoom53", "문화 시설", menu, &MainMenu::ActiRoom5BackClick,
                                 "복지관과 도서관 같은 문화 시설을 소개합니다.");
    menu.actiRoomETC = hiddenPage(world, canvas, "actiRoomETC", "더 알아보기", menu, &MainMenu::ActiRoomBackClick,
                                  "그 밖의 활동을 소개합니다.");
}

}  // namespace sb
