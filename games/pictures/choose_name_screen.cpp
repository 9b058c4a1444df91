#include "games/pictures/choose_name_screen.hpp"

#include "games/pictures/choice_answer_relays.hpp"
#include "services/ui_builders.hpp"

namespace sb {
namespace {

constexpr float kPictureSize = 600;
constexpr float kNameSize = 84;

}  // namespace

GameScreen buildChooseNameScreen(World& world, Object& canvas) {
    // The game wakes on its first showing, wired and at the level its entry sets.
    World::BuildScope scope(world);
    GameScreenView v = GameScreenView::build(world, canvas, "GameChooseName", "이름 맞추기");
    Object& board = *v.board;
    Object& card = ui::panel(world, board, "questionCard", {0, 380, kPictureSize + 40, kPictureSize + 40},
                             ui::colors::card, 48);
    Object& picture = ui::panel(world, card, "QDraw", {0, 0, kPictureSize, kPictureSize}, ui::colors::card, 24);
    picture.getComponent<Image>()->preserveAspect = true;
    ui::label(world, board, "ask", "이 그림의 이름은 무엇일까요?", {0, -20, 980, 100}, ui::sizes::body,
              ui::colors::softInk);

    auto& game = v.panel->addComponent<GameChooseName>();
    game.readURL = "ChooseName";
    game.imagePath = "Game_Img/ChooseName/";
    game.QDraw = picture.getComponent<Image>();
    wireRound(v, game);

    for (int i = 0; i < 4; ++i) {
        float x = i % 2 == 0 ? -255 : 255;
        float y = i < 2 ? -230 : -500;
        ui::ButtonStyle style{ui::colors::calm, ui::colors::actionText, kNameSize, 44};
        Object& b = ui::button(world, board, "answerBtn" + std::to_string(i), "", {x, y, 490, 240}, style);
        auto& relay = b.addComponent<CheckSameName>();
        relay.gameChooseName = game;
        ui::buttonOf(b).onClick.bind(relay, &CheckSameName::SendMyText);
        game.btns.push_back(&ui::buttonOf(b));
        game.btnsText.push_back(&ui::labelOf(b));
    }

    return finishGameScreen(world, v, game);
}

}  // namespace sb
