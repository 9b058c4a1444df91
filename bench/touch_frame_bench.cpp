// One frame of the fruit game at its largest wave (7 fruits, 7 obstacles drifting), drawn
// off-screen at the reference size: the tap's ray cast, the game's frame, the physics step and
// the drawing of the pictures where the camera shows them. The steady case taps empty ground
// every frame; the other also taps an obstacle three times a second, as a quick finger would,
// so a few "-50" effects rise at any time.
#include "games/touch/wave_touch_game.hpp"
#include "games/touch/wave_touch_screen.hpp"
#include "platform/camera.hpp"
#include "platform/headless/headless_world.hpp"
#include "platform/sdl/offscreen.hpp"
#include "services/sound_objects.hpp"
#include "services/ui_builders.hpp"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace sb {
namespace {

constexpr float kFrame = 1.0f / 60;

struct LargestWave {
    HeadlessWorld hw;
    TouchWaveGame* game = nullptr;

    LargestWave() : hw(makeHeadlessWorld()) {
        World& w = *hw.world;
        Object& canvas = ui::place(w.create("Canvas"), {0, 0, kCanvasWidth, kCanvasHeight});
        buildSoundObjects(w, canvas);
        GameScreen screen = buildFruitScreen(w, canvas);
        screen.prepare(1);
        screen.view.panel->setActive(true);
        game = dynamic_cast<TouchWaveGame*>(screen.game.get());
        for (int i = 0; i < 10; ++i) w.frame(kFrame);
        // The waves from 16 on are the largest: skip to the sixteenth.
        for (Object* o : w.findAllWithTag("Fruit")) o->destroy();
        game->curRound = 15;
        game->startRoutine(game->FruitInst());
        for (int i = 0; i < 10; ++i) w.frame(kFrame);
        if (w.findAllWithTag("Fruit").size() != 7 || w.findAllWithTag("Obstacle").size() != 7)
            throw std::logic_error("the largest wave did not come");
    }
    void frameWithTap(Vec2 at) {
        World& w = *hw.world;
        w.input().queue({InputEvent::Kind::PointerDown, at, ""});
        w.input().queue({InputEvent::Kind::PointerUp, at, ""});
        w.frame(kFrame);
    }
};

void BM_FruitGameLargestWaveFrame(benchmark::State& state) {
    LargestWave wave;
    OffscreenCanvas canvas(1080, 1920);
    wave.hw.world->setDrawer([&](World& w) { canvas.draw(w); });
    wave.hw.world->frame(kFrame);
    // A corner of the play area that the walls keep every picture out of.
    const Vec2 ground{40, 1880};
    for (auto _ : state) wave.frameWithTap(ground);
    state.counters["bodies"] = static_cast<double>(wave.hw.world->physics().bodyCount());
}
BENCHMARK(BM_FruitGameLargestWaveFrame)->Unit(benchmark::kMillisecond);

void BM_FruitGameLargestWaveFrameTappingObstacles(benchmark::State& state) {
    LargestWave wave;
    OffscreenCanvas canvas(1080, 1920);
    wave.hw.world->setDrawer([&](World& w) { canvas.draw(w); });
    Object* obstacle = wave.hw.world->findWithTag("Obstacle");
    const Vec2 ground{40, 1880};
    int frame = 0;
    for (auto _ : state) wave.frameWithTap(++frame % 20 ? ground : *shownAt(*wave.hw.world, *obstacle));
}
BENCHMARK(BM_FruitGameLargestWaveFrameTappingObstacles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sb

BENCHMARK_MAIN();
