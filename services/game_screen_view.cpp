#include "services/game_screen_view.hpp"

#include "services/question_failure_view.hpp"
#include "services/result_popup_view.hpp"
#include "services/ui_builders.hpp"

namespace sb {

GameScreenView GameScreenView::build(World& world, Object& canvas, const std::string& behaviour,
                                     const std::string& title) {
    GameScreenView v;
    v.panel = &ui::screen(world, canvas, behaviour);
    Object& bar = ui::titleBar(world, *v.panel);
    ui::label(world, bar, "title", title, {120, 0, 700, 200}, ui::sizes::heading, ui::colors::actionText,
              Align::Center, true);
    ui::ButtonStyle light{ui::colors::card, ui::colors::action, ui::sizes::body, 30};
    v.backBtn = &ui::button(world, bar, "backBtn", "그만하기", {-375, 0, 290, 150}, light);

    Object& status = ui::atTop(ui::panel(world, *v.panel, "statusBar", {0, 630, 1000, 180}, ui::colors::card, 36));
    Object& caption =
        ui::label(world, status, "timeCaption", "남은 시간", {-330, 0, 260, 120}, ui::sizes::body, ui::colors::softInk);
    // The clock's digits end where their unit begins; the label itself holds only what the round writes.
    v.timeTX = ui::label(world, status, "timeTX", "60", {-150, 0, 180, 150}, 96, ui::colors::calm, Align::Right,
                         true)
                   .getComponent<Text>();
    Object& unit = ui::label(world, status, "timeUnit", "초", {-10, -8, 100, 120}, ui::sizes::body, ui::colors::calm,
                             Align::Left, true);
    v.clockParts = {&caption, &v.timeTX->object(), &unit};
    const ui::ButtonStyle finish{ui::colors::action, ui::colors::actionText, ui::sizes::heading, 36};
    v.finishBtn = &ui::withClick(ui::button(world, status, "finishBtn", "마치기", {-250, 0, 440, 150}, finish));
    v.finishBtn->setActive(false);
    v.scoreTX = ui::label(world, status, "scoreTX", "점수 : 0", {260, 0, 440, 150}, 76, ui::colors::action,
                          Align::Center, true)
                    .getComponent<Text>();
    v.board = &ui::place(world.create("board", v.panel), {0, -220, kCanvasWidth, 1400});
    return v;
}

void GameScreenView::prefixTimeLabel() {
    Object& time = timeTX->object();
    if (Object* status = time.parent())
        if (Object* caption = status->child("timeCaption")) {
            caption->setActive(false);
            std::erase(clockParts, caption);  // so a round with a clock does not show it again
        }
    // Its digits still end where the unit "초" begins.
    ui::place(time, {-250, 0, 380, 150});
    timeTX->fontSize = 76;
}

void wireClock(const GameScreenView& v, RoundGame& game) {
    game.clockShown.assign(v.clockParts.begin(), v.clockParts.end());
    game.finishBtn = v.finishBtn;
    if (v.finishBtn) ui::buttonOf(*v.finishBtn).onClick.bind(game, &RoundGame::FinishClick);
}

void GameScreenView::finish(World& world) {
    gamePopUp = &buildResultPopup(world, *panel);
    Object& card = *gamePopUp->child("card");
    retryBtn = card.child("retryBtn");
    exitBtn = card.child("exitBtn");
    loadFailPopUp = &buildQuestionFailurePopup(world, *panel);
    loadFailBackBtn = loadFailPopUp->child("card")->child("backBtn");
}

}  // namespace sb
