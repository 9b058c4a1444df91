#include "games/touch/bandi_screen.hpp"

#include "games/touch/bandi_object.hpp"
#include "games/touch/game_sc6.hpp"
#include "platform/camera.hpp"
#include "platform/physics.hpp"
#include "services/ui_builders.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"
#include "shell/small_behaviours/picture_switches.hpp"
#include "shell/small_behaviours/self_removal.hpp"

namespace sb {
namespace {

// The game places pop-ups in its own units, centres within x -400..400 and y -800..600; shrunk
// by this and lifted by kPlayLift, every pop-up lies whole on the sky, clear of the labels.
constexpr float kPlayScale = 0.8f;
constexpr float kPlayLift = 80;
// Where a tap catches a pop-up (its body, 240 px across as drawn), round its picture (216 px):
// the band between them lets a finger that lands just off the picture's edge still count.
constexpr float kBodySide = 300;
constexpr float kPictureSide = 270;
// The first firefly comes after 4 s (2.5 s at the hard level); the card goes a little before.
constexpr float kReadySeconds = 2;
constexpr float kReadyY = -100;  // the middle of where pop-ups land
constexpr float kEffectSeconds = 1;
constexpr float kEffectRise = 160;  // units per second, so the points float up as they go
const Color kSky = Color::rgb(0xDDE7F3);

// The picture at PATH, SIDE units square, its centre Y above its parent's.
void picture(Object& parent, const char* path, float side, float y = 0) {
    Object& shown = parent.world().create("picture", &parent);
    shown.transform().localPosition = {0, y, 0};
    shown.transform().size = {side, side};
    Image& image = shown.addComponent<Image>();
    image.setPicture(path);
    image.preserveAspect = true;
}

Template popUp(const char* path, const Template& plus, const Template& minus) {
    return {"popUp", [=](Object& root) {
                picture(root, path, kPictureSide);
                // It stays where it popped up: a body only for the tap ray to find.
                RigidBody& body = root.addComponent<RigidBody>();
                body.isStatic = true;
                body.collider.halfExtents = {kBodySide / 2, kBodySide / 2, 1};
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

// A firefly (336 px as drawn: its picture is made that large) and "곧 반디가 나타나요" on a card,
// from the round's start (it waits in game time, so it stays under the start popup) until
// shortly before the first firefly comes.
Template readyIllustration() {
    return {"readyIllu", [](Object& root) {
                World& world = root.world();
                root.transform().localPosition = {0, kReadyY, 0};
                Object& card = ui::panel(world, root, "backgro", {0, 0, 900, 720}, ui::colors::card, 60);
                card.getComponent<Image>()->raycastTarget = false;
                Object& illustration = world.create("MainIllu", &root);
                picture(illustration, GameSC6::kTargetPicture, 420, 90);
                ui::label(world, illustration, "text", "곧 반디가 나타나요", {0, -230, 860, 150}, 100, ui::colors::ink,
                          Align::Center, true);
                IlluSC& illu = root.addComponent<IlluSC>();
                illu.MainIllu = illustration;
                illu.backgro = card;
                illu.illuLimitTime = kReadySeconds;
            }};
}

}  // namespace

GameScreen buildBandiScreen(World& world, Object& canvas) {
    World::BuildScope scope(world);
    GameScreenView v = GameScreenView::build(world, canvas, "GameSC6", "반디 잡기");
    Object& board = *v.board;
    ui::panel(world, board, "sky", {0, 0, 1040, 1380}, kSky, 40);
    Object& space = world.create("playSpace", &board);
    space.addComponent<WorldSpace>();
    // The camera faces the canvas centre from where one unit at depth 0 shows as one canvas unit,
    // so the pop-ups' plane lies over the board just as a widget there would.
    Object& eye = world.create("Main Camera", &space);
    Camera& camera = eye.addComponent<Camera>();
    const Vec3 spaceAt = space.worldPosition();
    eye.transform().localPosition = {-spaceAt.x, -spaceAt.y, -camera.focalLength()};
    Object& area = world.create("playArea", &space);
    area.transform().localPosition = {0, kPlayLift, 0};
    area.transform().localScale = {kPlayScale, kPlayScale, kPlayScale};

    auto& game = area.addComponent<GameSC6>();
    const Template plus = scoreEffect("textEffect", ui::colors::right);
    const Template minus = scoreEffect("textEffectMinus", ui::colors::wrong);
    game.target = popUp(GameSC6::kTargetPicture, plus, minus);
    game.pariObj = popUp(GameSC6::kDecoyPicture, plus, minus);
    game.readyIllu = readyIllustration();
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
