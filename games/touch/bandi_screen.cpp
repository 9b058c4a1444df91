#include "games/touch/bandi_screen.hpp"

#include "games/touch/bandi_object.hpp"
#include "games/touch/game_sc6.hpp"
#include "services/ui_builders.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"
#include "shell/small_behaviours/self_removal.hpp"

namespace sb {
namespace {

// The game places pop-ups in its own units, centres within x -400..400 and y -800..600; shrunk
// by this and lifted by kPlayLift, every pop-up lies whole on the sky, clear of the labels.
constexpr float kPlayScale = 0.8f;
constexpr float kPlayLift = 80;
// Where a tap catches a pop-up (240 px across as drawn), round its picture (216 px): the band
// between them lets a finger that lands just off the picture's edge still count.
constexpr float kPopUpSide = 300;
constexpr float kPictureSide = 270;
constexpr float kEffectSeconds = 1;
constexpr float kEffectRise = 160;  // units per second, so the points float up as they go
const Color kSky = Color::rgb(0xDDE7F3);

Template popUp(const char* picture, const Template& plus, const Template& minus) {
    return {"popUp", [=](Object& root) {
                ui::place(root, {0, 0, kPopUpSide, kPopUpSide});
                root.addComponent<Image>().color.a = 0;  // catches the tap, shows nothing
                Object& shown = ui::place(root.world().create("picture", &root), {0, 0, kPictureSide, kPictureSide});
                Image& image = shown.addComponent<Image>();
                image.setPicture(picture);
                image.preserveAspect = true;
                image.raycastTarget = false;
                BandiObject& bandi = root.addComponent<BandiObject>();
                bandi.textEffect = plus;
                bandi.textEffectMinus = minus;
            }};
}

// The points a tap won or cost, white on green or red, rising and gone after a second.
Template scoreEffect(const char* name, Color fill) {
    return {name, [=](Object& root) {
                World& world = root.world();
                ui::place(root, {0, 0, 320, 170});
                ui::panel(world, root, "pill", {0, 0, 320, 170}, fill, 85).getComponent<Image>()->raycastTarget = false;
                ui::label(world, root, "points", "", {0, 0, 320, 170}, 120, ui::colors::actionText, Align::Center, true);
                root.addComponent<MoveOBJ>().y = kEffectRise;
                DestoryTimer& timer = root.addComponent<DestoryTimer>();
                timer.distTime = kEffectSeconds;
                timer.DestoryOBJ();
            }};
}

}  // namespace

GameScreen buildBandiScreen(World& world, Object& canvas) {
    World::BuildScope scope(world);
    GameScreenView v = GameScreenView::build(world, canvas, "GameSC6", "반디 잡기");
    Object& board = *v.board;
    ui::panel(world, board, "sky", {0, 0, 1040, 1380}, kSky, 40);
    Object& area = ui::place(world.create("playArea", &board), {0, kPlayLift, 0, 0});
    area.transform().localScale = {kPlayScale, kPlayScale, 1};

    auto& game = area.addComponent<GameSC6>();
    const Template plus = scoreEffect("textEffect", ui::colors::right);
    const Template minus = scoreEffect("textEffectMinus", ui::colors::wrong);
    game.target = popUp(GameSC6::kTargetPicture, plus, minus);
    game.pariObj = popUp(GameSC6::kDecoyPicture, plus, minus);
    game.timeTX = v.timeTX;
    game.scoreTX = v.scoreTX;
    v.prefixTimeLabel();
    return finishGameScreen(world, v, game, RoundStart::OnEveryOpening);
}

void checkBandiPictures(ResourceCheck& check) {
    for (const char* path : {GameSC6::kTargetPicture, GameSC6::kDecoyPicture})
        if (!check.pictureReads(path)) check.add({path, std::nullopt, "", "no readable picture"});
}

}  // namespace sb
