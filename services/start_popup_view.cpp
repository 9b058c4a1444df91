#include "services/start_popup_view.hpp"

#include "services/ui_builders.hpp"

namespace sb {
namespace {

constexpr float kCardWidth = 960;
constexpr float kCardHeight = 1300;
constexpr float kTextWidth = 860;

Object& card(World& world, Object& root, const char* name, const char* heading) {
    Object& c = ui::panel(world, root, name, {0, 0, kCardWidth, kCardHeight}, ui::colors::card, 48);
    ui::label(world, c, "heading", heading, {0, 530, kTextWidth, 120}, ui::sizes::heading, ui::colors::action,
              Align::Center, true);
    return c;
}

}  // namespace

GameStartPopUpMgr& buildStartPopup(World& world, Object& canvas) {
    Object& root = ui::screen(world, canvas, "gameStartPopUp", ui::colors::dim);
    auto& mgr = root.addComponent<GameStartPopUpMgr>();
    const ui::ButtonStyle quiet{ui::colors::muted, ui::colors::ink, ui::sizes::button, 36};

    Object& start = card(world, root, "startPopUp", "이렇게 해 보세요");
    Object& text = ui::label(world, start, "popUpText", "", {0, 200, kTextWidth, 420}, 72, ui::colors::ink,
                             Align::Center, true);
    ui::label(world, start, "paceText", "", {0, -80, kTextWidth, 110}, ui::sizes::body, ui::colors::calm, Align::Center,
              true);
    Object& go = ui::button(world, start, "startBtn", "시작하기", {0, -250, 760, ui::sizes::buttonHeight});
    ui::buttonOf(go).onClick.bind(mgr, &GameStartPopUpMgr::GameStart);
    Object& how = ui::button(world, start, "tutorialBtn", "설명 보기", {-195, -480, 370, ui::sizes::buttonHeight}, quiet);
    ui::buttonOf(how).onClick.bind(mgr, &GameStartPopUpMgr::StartTutorial);
    // Left unbound: the game room binds it to leaving the game that is shown.
    ui::sameTextSize({&how, &ui::button(world, start, "backBtn", "뒤로", {195, -480, 370, ui::sizes::buttonHeight}, quiet)});

    Object& tutorial = card(world, root, "Tutorial", "하는 방법");
    Object& tuto = ui::label(world, tutorial, "tutoPopUpText", "문제의 정답이 적힌 버튼을 터치하세요",
                             {0, 330, kTextWidth, 220}, 64, ui::colors::ink, Align::Center, true);
    ui::label(world, tutorial, "rulesText", "", {0, 20, kTextWidth, 330}, ui::sizes::body, ui::colors::softInk);
    Object& play = ui::button(world, tutorial, "startBtn", "시작하기", {0, -290, 760, ui::sizes::buttonHeight});
    ui::buttonOf(play).onClick.bind(mgr, &GameStartPopUpMgr::GameStart);
    ui::button(world, tutorial, "backBtn", "뒤로", {0, -500, 760, ui::sizes::buttonHeight}, quiet);
    tutorial.setActive(false);

    mgr.startPopUp = start;
    mgr.Tutorial = tutorial;
    mgr.popUpText = text.getComponent<Text>();
    mgr.tutoPopUpText = tuto.getComponent<Text>();
    root.setActive(false);
    return mgr;
}

}  // namespace sb
