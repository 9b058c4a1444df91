#include "games/touch/wave_touch_screen.hpp"

#include "games/touch/fruit_move.hpp"
#include "games/touch/fruit_touch.hpp"
#include "games/touch/wave_pictures.hpp"
#include "games/touch/wave_touch_game.hpp"
#include "platform/animation.hpp"
#include "platform/camera.hpp"
#include "platform/physics.hpp"
#include "services/ui_builders.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace sb {
namespace {

using namespace wave_field;

// The spawned objects' pictures are built this many of their own units across and scaled by
// scaleF or scaleO; at the smallest target scale (58) they still show over 180 canvas units wide.
constexpr float kPictureSize = 4;
// A tap this far outside a target's picture, in its own units (about 12 canvas units), still takes it.
constexpr float kTapMargin = 0.25f;
// World units per unit of the game's object: a drift of up to 1.1 world units a second then
// crosses about 45 canvas units a second, slow enough to follow.
constexpr float kStageScale = 0.02f;
// The play area on the canvas (world units, y up) and the room its walls keep from its edge.
constexpr ui::Box kPlayArea{0, -267, 1040, 1375};
constexpr float kInset = 20;
constexpr float kEffectSeconds = 0.6f;

struct WaveScreen {
    const char* behaviour;
    const char* title;
    const char* objectName;
    const char* counterCaption;
    float scaleF, scaleO;
    WavePictures targets, obstacles;
    Color ground;
    void (GameStartPopUpMgr::*tutorialText)();
};

const WaveScreen kFruit{"GameFruit", "과일 찾기", "Game_BandyEasyHard", "남은 과일", 60, 50,
                        kFruitPictures, kFruitObstaclePictures, Color::rgb(0xF3EEDC),
                        &GameStartPopUpMgr::TutoFruitText};
const WaveScreen kInsect{"GameInsect", "곤충 찾기", "Game_Insect", "남은 곤충", 58, 40,
                         kInsectPictures, kInsectObstaclePictures, Color::rgb(0xE4F0D6),
                         &GameStartPopUpMgr::TutoInsectText};

// Fades ON's picture and text out over the effect's time, so a new wave's objects show through
// it soon. It stops short of clear: the tween's ease overshoots its end a little.
void fadeOut(Object& on) {
    auto& fade = on.addComponent<TweenPlayer>();
    fade.property = Track::Property::Alpha;
    fade.from = {0, 0, 0, 1};
    fade.to = {0, 0, 0, 0.1f};
    fade.duration = kEffectSeconds;
    fade.play();
}

// "+50" or "-50" on a white pill, rising a little and fading as it goes; drawn just in front of
// the tapped object.
Template scoreEffect(const char* name, Color ink) {
    return {name, [ink](Object& root) {
                World& world = root.world();
                Object& pill = world.create("pill", &root);
                pill.transform().size = {300, 170};
                auto& back = pill.addComponent<Image>();
                back.color = ui::colors::card;
                back.cornerRadius = 60;
                back.raycastTarget = false;
                Object& label = world.create("label", &pill);
                label.transform().size = {300, 170};
                auto& text = label.addComponent<Text>();
                text.fontSize = 120;
                text.bold = true;
                text.color = ink;
                auto& rise = pill.addComponent<TweenPlayer>();
                rise.property = Track::Property::Position;
                rise.from = {0, 0, -12, 1};
                rise.to = {0, 80, -12, 1};
                rise.duration = kEffectSeconds;
                rise.play();
                fadeOut(pill);
                fadeOut(label);
                root.destroy(kEffectSeconds);
            }};
}

// A spawned target or obstacle: its picture, a thin box collider (with a margin for targets),
// a body that drifts in its plane without gravity, turning or touching the others, and its drift.
template <class Touch>
Template waveObject(std::string picture, bool target, const Template& plus, const Template& minus) {
    return {target ? "Fruit" : "Obstacle", [picture, target, plus, minus](Object& root) {
                root.setTag(target ? "Fruit" : "Obstacle");
                root.transform().size = {kPictureSize, kPictureSize};
                auto& image = root.addComponent<Image>();
                image.setPicture(picture);
                image.preserveAspect = true;
                image.raycastTarget = false;
                auto& body = root.addComponent<RigidBody>();
                const float half = kPictureSize / 2 + (target ? kTapMargin : 0);
                body.collider.halfExtents = {half, half, 0.1f};
                body.useGravity = false;
                body.freezePositionZ = true;
                body.freezeRotation = true;
                body.hitsOtherBodies = false;
                body.bounciness = 1;
                body.friction = 0;
                root.addComponent<FruitMove>();
                auto& touch = root.addComponent<Touch>();
                touch.textEffect = plus;
                touch.textEffectMinus = minus;
            }};
}

// The camera that shows the waves' area, walls included, as large as fits inside the play area,
// with the nearest targets at that size; in the game object's own units.
Vec3 cameraPlace(const Rect& walled, float focal) {
    const float shown = std::min((kPlayArea.w - 2 * kInset) / walled.w, (kPlayArea.h - 2 * kInset) / walled.h);
    // Offsets of the board and of the object cancel out, since the camera is the object's child.
    return {walled.cx - kPlayArea.x / shown, walled.cy - kPlayArea.y / shown, kNearestTarget - focal / shown};
}

template <class Game, class Touch>
GameScreen buildWaveScreen(World& world, Object& canvas, const WaveScreen& s) {
    World::BuildScope scope(world);
    GameScreenView v = GameScreenView::build(world, canvas, s.behaviour, s.title);
    Object& board = *v.board;
    const float boardY = board.transform().localPosition.y;

    Object& counter = ui::panel(world, board, "counterCard", {0, 700, 560, 100}, ui::colors::card, 30);
    ui::label(world, counter, "caption", s.counterCaption, {-90, 0, 260, 90}, ui::sizes::body, ui::colors::softInk);
    Text& count = *ui::label(world, counter, "fruitCounter", "", {80, 0, 100, 90}, 72, ui::colors::action,
                             Align::Right, true)
                       .getComponent<Text>();
    ui::label(world, counter, "unit", "개", {170, -5, 70, 90}, ui::sizes::body, ui::colors::action, Align::Left, true);

    ui::panel(world, board, "playArea", {kPlayArea.x, kPlayArea.y - boardY, kPlayArea.w, kPlayArea.h}, s.ground, 36);

    Object& stage = world.create(s.objectName, &board);
    stage.transform().localScale = {kStageScale, kStageScale, kStageScale};
    stage.addComponent<WorldSpace>();
    Object& eye = world.create("Main Camera", &stage);
    auto& camera = eye.addComponent<Camera>();
    const float reach = s.scaleF * (kPictureSize / 2 + kTapMargin);
    const Rect walled{(kLeft + kRight) / 2, (kBottom + kTop) / 2, kRight - kLeft + 2 * reach, kTop - kBottom + 2 * reach};
    eye.transform().localPosition = cameraPlace(walled, camera.focalLength());
    buildWalls(world, stage, walled, kNearestTarget - 30, kObstacleDepth + 30);

    auto& game = stage.addComponent<Game>();
    game.fruitCounter = &count;
    game.scaleF = s.scaleF;
    game.scaleO = s.scaleO;
    game.textEffect = scoreEffect("textEffect", ui::colors::right);
    game.textEffectMinus = scoreEffect("textEffectMinus", ui::colors::wrong);
    for (int i = 1; i <= s.targets.count; ++i) {
        game.pictureNames.push_back(s.targets.folder + std::to_string(i));
        game.Fruits.push_back(waveObject<Touch>(game.pictureNames.back(), true, game.textEffect, game.textEffectMinus));
    }
    for (int i = 1; i <= s.obstacles.count; ++i) {
        game.pictureNames.push_back(s.obstacles.folder + std::to_string(i));
        game.Obstacles.push_back(waveObject<Touch>(game.pictureNames.back(), false, game.textEffect, game.textEffectMinus));
    }
    game.timeTX = v.timeTX;
    game.scoreTX = v.scoreTX;
    ui::buttonOf(*v.backBtn).onClick.bind(static_cast<TouchWaveGame&>(game), &TouchWaveGame::GameBack);
    GameScreen screen = finishGameScreen(world, v, game, RoundStart::OnEveryShowing);
    screen.tutorialText = s.tutorialText;
    return screen;
}

}  // namespace

GameScreen buildFruitScreen(World& world, Object& canvas) {
    return buildWaveScreen<GameFruit, FruitTouch>(world, canvas, kFruit);
}

GameScreen buildInsectScreen(World& world, Object& canvas) {
    return buildWaveScreen<GameInsect, InsectTouch>(world, canvas, kInsect);
}

}  // namespace sb
