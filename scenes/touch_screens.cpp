#include "scenes/touch_screens.hpp"

#include "games/touch/wave_touch_screen.hpp"
#include "shell/small_behaviours/touch_effect.hpp"

namespace sb {
namespace {

constexpr float kGlowSeconds = 0.25f;

Template playAreaGlow(Vec2 size) {
    return {"touchGlow", [size](Object& root) {
                root.transform().size = size;
                auto& light = root.addComponent<Image>();
                light.color = {1, 1, 1, 0.3f};
                light.cornerRadius = 36;
                light.raycastTarget = false;
                root.destroy(kGlowSeconds);
            }};
}

GameScreen withTouchEffect(GameScreen screen) {
    Object& area = *screen.view.board->child("playArea");
    area.addComponent<TouchEffect>().particle = playAreaGlow(area.transform().size);
    return screen;
}

}  // namespace

GameScreen buildFruitGameScreen(World& world, Object& canvas) { return withTouchEffect(buildFruitScreen(world, canvas)); }

GameScreen buildInsectGameScreen(World& world, Object& canvas) {
    return withTouchEffect(buildInsectScreen(world, canvas));
}

}  // namespace sb
