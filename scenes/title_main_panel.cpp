#include "scenes/title_parts.hpp"
#include "services/form_builders.hpp"
#include "shell/back_escape.hpp"

namespace sb {
namespace {

void buildSignIn(World& world, Object& main, const TitleBehaviours& b) {
    Object& card = ui::panel(world, main, "loginUI", {0, 40, 980, 1120}, ui::colors::card, 48);
    ui::label(world, card, "heading", "로그인", {0, 490, 860, 100}, ui::sizes::heading, ui::colors::action,
              Align::Center, true);
    InputField& id = ui::field(world, card, "idField", "아이디", {0, 279, 860, 140}, "아이디를 입력하세요");
    id.characterLimit = 20;
    InputField& pin = ui::pinField(world, card, "pinField", "간편 비밀번호", {0, 43, 860, 140}, "숫자 6자리");
    b.signIn.IDInput = id;
    b.signIn.PinInput = pin;

    const ui::ButtonStyle small{ui::colors::muted, ui::colors::ink, 52, 30};
    Object& remember = boundButton(world, card, "rememberBtn", "아이디 기억하기", {-220, -117, 420, 130}, b.signIn,
                                   &LoginManager::RememberID, small);
    Object& help = ui::withClick(ui::button(world, card, "pinHelpBtn", "비밀번호란?", {220, -117, 420, 130}, small));
    ui::buttonOf(help).onClick.bind([jp = Ref<JoinPop>(b.joinPop)] {
        if (jp && jp->ABox) jp->ABox->setActive(true);
    });
    ui::sameTextSize({&remember, &help});
    boundButton(world, card, "loginBtn", "로그인", {0, -292, 860, ui::sizes::buttonHeight}, b.signIn,
                &LoginManager::Login);
    ui::sameTextSize({&boundButton(world, card, "pwSearchBtn", "비밀번호 찾기", {-220, -472, 420, 140}, b.mainSC,
                                   &MainSC::PWSearch, kCalmButton),
                      &boundButton(world, card, "registerScreenBtn", "회원가입", {220, -472, 420, 140}, b.uiManager,
                                   &UIManager::RegisterScreen, kCalmButton)});
    b.uiManager.loginUI = card;
}

void buildRegisterIntro(World& world, Object& main, const TitleBehaviours& b) {
    Object& card = ui::panel(world, main, "registerUI", {0, 40, 980, 1120}, ui::colors::card, 48);
    ui::label(world, card, "heading", "회원가입", {0, 490, 860, 100}, ui::sizes::heading, ui::colors::action,
              Align::Center, true);
    ui::label(world, card, "steps",
              "처음 오셨군요! 가입은 두 단계입니다.\n\n1. 약관을 읽고 동의합니다.\n2. 아이디, 이름, 휴대폰 번호와 "
              "간편 비밀번호를 정해 입력합니다.",
              {0, 150, 860, 560}, ui::sizes::body, ui::colors::ink, Align::Left);
    boundButton(world, card, "joinBtn", "가입 시작하기", {0, -292, 860, ui::sizes::buttonHeight}, b.mainSC,
                &MainSC::JoinClick);
    boundButton(world, card, "loginScreenBtn", "로그인 화면으로", {0, -472, 860, 140}, b.uiManager,
                &UIManager::LoginScreen, kCalmButton);
    b.uiManager.registerUI = card;
    card.setActive(false);
}

}  // namespace

void buildMainPanel(World& world, Object& canvas, const TitleBehaviours& b) {
    Object& main = ui::screen(world, canvas, "main");
    ui::label(world, main, "appName", "사랑방", {0, 790, 900, 160}, 120, ui::colors::action, Align::Center, true);
    ui::label(world, main, "welcome", "두뇌 건강과 마음 건강을 함께 챙겨요", {0, 675, 980, 90}, ui::sizes::body,
              ui::colors::softInk);
    buildSignIn(world, main, b);
    buildRegisterIntro(world, main, b);
    boundButton(world, main, "guestBtn", "로그인 없이 시작하기", {0, -625, 860, 150}, b.mainSC, &MainSC::MainMenuGo,
                kCalmButton);
    ui::atBottom(boundButton(world, main, "quitBtn", "앱 끝내기", {0, -800, 500, 140}, b.joinPop, &JoinPop::ShutDownCheck,
                             kQuietButton));
    // On the first screen the back key asks whether to quit.
    auto& back = main.addComponent<BackEscape>();
    back.shutDown = true;
    back._ms = b.mainSC;
    back._jp = b.joinPop;
    b.mainSC.main = main;
}

}  // namespace sb
