#include "games/pictures/part_hard_screen.hpp"

#include "games/pictures/choice_screen_parts.hpp"
#include "games/pictures/game_part_hard.hpp"

#include <tuple>

namespace sb {
namespace {

constexpr float kPictureSize = 600;
constexpr float kRevealTime = 0.5f;

}  // namespace

GameScreen buildPartHardScreen(World& world, Object& canvas) {
    World::BuildScope scope(world);
    GameScreenView v = GameScreenView::build(world, canvas, "GamePartHard", "그림의 일부");
    Object& board = *v.board;
    Image& part = pictureCard(world, board, "questionCard", "QDraw", 360, kPictureSize);
    // The whole lies over the part on a white ground of its own, both see-through until a right
    // answer reveals them, so the part does not show through the whole.
    Object& ground = ui::panel(world, *board.child("questionCard"), "TDrawGround", {0, 0, kPictureSize, kPictureSize},
                               ui::colors::card, 24);
    ground.getComponent<Image>()->color.a = 0;
    Object& wholeObject = ui::panel(world, ground, "TDraw", {0, 0, kPictureSize, kPictureSize}, ui::colors::card, 24);
    Image& whole = *wholeObject.getComponent<Image>();
    whole.preserveAspect = true;
    whole.color.a = 0;
    ui::label(world, board, "ask", "무엇의 일부일까요?", {0, 0, 980, 100}, ui::sizes::body, ui::colors::softInk);

    auto& game = v.panel->addComponent<GamePartHard>();
    game.readURL = "GamePartHard";
    game.QDraw = &part;
    game.TDraw = &whole;
    auto& anim = v.panel->addComponent<Animator>();
    for (auto [state, to, length] : {std::tuple{"Idle", 0.0f, 0.01f}, std::tuple{"CorrectAnim", 1.0f, kRevealTime}}) {
        AnimationClip clip = fade(wholeObject, 0, to, length);
        clip.tracks.push_back(fade(ground, 0, to, length).tracks.front());
        anim.states[state] = clip;
    }
    game.ImageAnim = &anim;
    wireRound(v, game);
    v.prefixTimeLabel();
    for (Object* b : answerGrid(world, board, -210, 250, ui::sizes::button, AnswerLook::Pictures)) {
        Image& card = buttonPicture(world, *b, 210, false);
        ui::place(card.object(), {0, 0, 450, 210});
        addPictureAnswer(game, *b, card);
    }
    return finishGameScreen(world, v, game, game.roundStart());
}

}  // namespace sb
