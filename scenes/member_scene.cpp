#include "scenes/member_scene.hpp"

#include "account/login_manager.hpp"
#include "account/member_page.hpp"
#include "account/signed_in_member.hpp"
#include "scenes/menu_layout.hpp"
#include "services/form_builders.hpp"
#include "shell/shows_on_top.hpp"

namespace sb {
namespace {

const ui::ButtonStyle kQuiet{ui::colors::muted, ui::colors::ink, ui::sizes::button, 36};
const ui::ButtonStyle kCalm{ui::colors::calm, ui::colors::actionText, ui::sizes::button, 36};

template <class T>
Object& bound(World& world, Object& parent, const std::string& name, const std::string& text, ui::Box box, T& target,
              void (T::*handler)(), const ui::ButtonStyle& style = {}) {
    Object& b = ui::withClick(ui::button(world, parent, name, text, box, style));
    ui::buttonOf(b).onClick.bind(target, handler);
    return b;
}

// A hidden box over everything that opened before it; returns its card.
Object& box(World& world, Object& canvas, const std::string& name, float height) {
    Object& card = popupCard(world, canvas, name, height);
    card.parent()->addComponent<ShowsOnTop>();
    card.parent()->setActive(false);
    return card;
}

void buildWelcome(World& world, Object& canvas, SignedInMember& member) {
    Object& card = box(world, canvas, "welcomeBox", 640);
    ui::label(world, card, "welcomeText", member.welcome, {0, 90, 840, 300}, ui::sizes::heading, ui::colors::ink,
              Align::Center, true);
    Object& ok = ui::withClick(ui::button(world, card, "okBtn", "확인", {0, -200, 460, ui::sizes::buttonHeight}));
    Ref<Object> shown(card.parent());
    ui::buttonOf(ok).onClick.bind([shown] {
        if (shown) shown->setActive(false);
    });
    card.parent()->setActive(true);
    member.welcome.clear();  // once
}

LoginManager& buildAccountManager(World& world, Object& canvas, const AppSettings& settings) {
    auto& manager = world.create("AccountManager", &canvas).addComponent<LoginManager>();
    manager.URL = settings.accountUrl;
    manager.fillsRememberedID = false;

    Object& alert = box(world, canvas, "AlertBox", 760);
    manager.Atext = ui::label(world, alert, "Atext", "", {0, 90, 840, 460}, ui::sizes::body, ui::colors::ink)
                        .getComponent<Text>();
    bound(world, alert, "okBtn", "확인", {0, -250, 460, ui::sizes::buttonHeight}, manager, &LoginManager::AlertOk);
    manager.AlertBox = alert.parent();

    Object& wait = box(world, canvas, "waitBox", 460);
    ui::label(world, wait, "waitText", "잠시만 기다려 주세요", {0, 70, 860, 120}, ui::sizes::heading, ui::colors::ink,
              Align::Center, true);
    ui::label(world, wait, "waitDetail", "서비스에 연결하고 있습니다.", {0, -80, 860, 100}, ui::sizes::body,
              ui::colors::softInk);
    manager.waitBox = wait.parent();
    return manager;
}

void buildDeleteBox(World& world, Object& canvas, MemberPage& page, LoginManager& manager) {
    Object& card = box(world, canvas, "deleteBox", 1240);
    ui::label(world, card, "heading", "회원 탈퇴", {0, 530, 860, 110}, ui::sizes::heading, ui::colors::wrong,
              Align::Center, true);
    ui::label(world, card, "warning",
              "탈퇴하면 아이디, 이름, 휴대폰 번호가 모두 지워지고 되돌릴 수 없습니다. 그래도 탈퇴하시려면 간편 "
              "비밀번호를 한 번 더 입력하고 '탈퇴하기'를 눌러 주세요.",
              {0, 260, 840, 380}, ui::sizes::body, ui::colors::ink);
    manager.PinInput = ui::pinField(world, card, "pinField", "간편 비밀번호", {0, -160, 840, 130}, "숫자 6자리");
    ui::sameTextSize({&bound(world, card, "deleteBtn", "탈퇴하기", {-215, -440, 400, ui::sizes::buttonHeight}, manager,
                             &LoginManager::DeleteAccount,
                             {ui::colors::wrong, ui::colors::actionText, ui::sizes::button, 36}),
                      &bound(world, card, "cancelBtn", "취소", {215, -440, 400, ui::sizes::buttonHeight}, page,
                             &MemberPage::CancelDelete, kQuiet)});
    page.deleteBox = card.parent();
}

void buildMyInfoPage(World& world, Object& canvas, MainMenu& menu, const AppSettings& settings) {
    Object& page = roomPage(world, canvas, "myInfo", "내 정보", menu, nullptr);
    auto& behaviour = page.addComponent<MemberPage>();
    Object& card = ui::panel(world, page, "card", {0, 330, 980, 560}, ui::colors::card, 48);
    ui::label(world, card, "idCaption", "아이디", {-250, 150, 380, 100}, ui::sizes::body, ui::colors::softInk,
              Align::Left);
    behaviour.idText = ui::label(world, card, "idText", "", {130, 150, 560, 120}, ui::sizes::heading, ui::colors::ink,
                                 Align::Left, true)
                           .getComponent<Text>();
    ui::label(world, card, "nameCaption", "이름", {-250, -60, 380, 100}, ui::sizes::body, ui::colors::softInk,
              Align::Left);
    behaviour.nameText = ui::label(world, card, "nameText", "", {130, -60, 560, 120}, ui::sizes::heading,
                                   ui::colors::ink, Align::Left, true)
                             .getComponent<Text>();
    bound(world, page, "signOutBtn", "로그아웃", {0, -100, 860, ui::sizes::buttonHeight}, behaviour,
          &MemberPage::SignOut, kCalm);
    ui::label(world, page, "signOutHint", "로그아웃하면 처음 화면으로 돌아갑니다.", {0, -230, 980, 90},
              ui::sizes::body, ui::colors::softInk);
    bound(world, page, "deleteAskBtn", "회원 탈퇴", {0, -560, 860, ui::sizes::buttonHeight}, behaviour,
          &MemberPage::AskDelete, kQuiet);
    page.setActive(false);
    menu.myInfo = page;
    buildDeleteBox(world, canvas, behaviour, buildAccountManager(world, canvas, settings));
}

}  // namespace

void buildMemberParts(World& world, Object& canvas, Object& home, MainMenu& menu, const AppSettings& settings) {
    SignedInMember* member = SignedInMember::of(world);
    if (!member) return;
    if (Text* greeting = home.child("greeting")->getComponent<Text>())
        greeting->set(member->name.empty() ? "반갑습니다" : member->name + " 님, 반갑습니다");
    // The way to the page sits beside the quit button, which makes room for it.
    Object& quit = *home.child("quitBtn");
    quit.transform().localPosition.x = 250;
    quit.transform().size.x = 470;
    Object& info = ui::atBottom(ui::withClick(
        ui::button(world, home, "myInfoBtn", "내 정보", {-250, -820, 470, ui::sizes::buttonHeight}, kCalm)));
    ui::buttonOf(info).onClick.bind(menu, &MainMenu::MyInfoClick);
    ui::sameTextSize({&info, &quit});
    buildMyInfoPage(world, canvas, menu, settings);
    if (!member->welcome.empty()) buildWelcome(world, canvas, *member);
}

}  // namespace sb
