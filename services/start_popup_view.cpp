#include "services/start_popup_view.hpp"

#include "services/ui_builders.hpp"

namespace sb {

GameStartPopUpMgr& buildStartPopup(World& world, Object& canvas) {
    Object& root = ui::screen(world, canvas, "gameStartPopUp", ui::colors::dim);
    auto& mgr = root.addComponent<GameStartPopUpMgr>();

    Object& card = ui::panel(world, root, "startPopUp", {0, 0, 960, 1000}, ui::colors::card, 48);
    ui::label(world, card, "heading", "이렇게 해 보세요", {0, 380, 860, 120}, ui::sizes::heading, ui::colors::action,
              Align::Center, true);
    Object& text = ui::label(world, card, "popUpText", "", {0, 90, 860, 300}, 64, ui::colors::ink, Align::Center, true);
    Object& start = ui::button(world, card, "startBtn", "시작하기", {0, -170, 640, ui::sizes::buttonHeight});
    ui::buttonOf(start).onClick.bind(mgr, &GameStartPopUpMgr::GameStart);
    ui::ButtonStyle quiet{ui::colors::muted, ui::colors::ink, ui::sizes::body, 36};
    Object& how = ui::button(world, card, "tutorialBtn", "설명 보기", {0, -370, 640, 150}, quiet);
    ui::buttonOf(how).onClick.bind(mgr, &GameStartPopUpMgr::StartTutorial);

    Object& tutorial = ui::panel(world, root, "Tutorial", {0, 0, 960, 1000}, ui::colors::card, 48);
    ui::label(world, tutorial, "heading", "하는 방법", {0, 380, 860, 120}, ui::sizes::heading, ui::colors::action,
              Align::Center, true);
    Object& tuto = ui::label(world, tutorial, "tutoPopUpText", "문제의 정답이 적힌 버튼을 터치하세요",
                             {0, 90, 860, 300}, 64, ui::colors::ink, Align::Center, true);
    Object& go = ui::button(world, tutorial, "startBtn", "시작하기", {0, -250, 640, ui::sizes::buttonHeight});
    ui::buttonOf(go).onClick.bind(mgr, &GameStartPopUpMgr::GameStart);
    tutorial.setActive(false);

    mgr.startPopUp = card;
    mgr.Tutorial = tutorial;
    mgr.popUpText = text.getComponent<Text>();
    mgr.tutoPopUpText = tuto.getComponent<Text>();
    root.setActive(false);
    return mgr;
}

}  // namespace sb
