#include "games/pictures/gapja_screen.hpp"

#include "games/pictures/choice_screen_parts.hpp"
#include "games/pictures/game_gapja.hpp"

namespace sb {
namespace {

constexpr float kQuestionSize = 520;
constexpr float kAnswerWidth = 440;
constexpr float kAnswerHeight = 250;

template <class Game>
GameScreen buildCycleScreen(World& world, Object& canvas, const std::string& behaviour, const std::string& title,
                            const std::string& ask, bool timePrefixed) {
    World::BuildScope scope(world);
    GameScreenView v = GameScreenView::build(world, canvas, behaviour, title);
    Object& board = *v.board;
    Image& question = pictureCard(world, board, "questionCard", "QDraw", 400, kQuestionSize);
    ui::label(world, board, "ask", ask, {0, 70, 980, 100}, ui::sizes::body, ui::colors::softInk);

    auto& game = v.panel->addComponent<Game>();
    game.readURL = behaviour;
    game.QDraw = &question;
    wireRound(v, game);
    if (timePrefixed) v.prefixTimeLabel();
    for (Object* b : answerGrid(world, board, -170, 310, ui::sizes::button, AnswerLook::Pictures)) {
        Image& card = buttonPicture(world, *b, kAnswerHeight, false);
        ui::place(card.object(), {0, 0, kAnswerWidth, kAnswerHeight});
        addPictureAnswer(game, *b, card);
    }
    return finishGameScreen(world, v, game, game.roundStart());
}

}  // namespace

GameScreen buildGapjaScreen(World& world, Object& canvas) {
    return buildCycleScreen<GameGapja>(world, canvas, "GameGapja", "띠 맞추기", "이것과 짝이 되는 것을 고르세요", false);
}

GameScreen buildGapjaHardScreen(World& world, Object& canvas) {
    return buildCycleScreen<GameGapjaHard>(world, canvas, "GameGapjaHard", "육십갑자 맞추기",
                                           "이 해의 이름을 한글로 고르세요", true);
}

}  // namespace sb
