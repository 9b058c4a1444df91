// Building one question of the name-choice game over the shipped table and pictures: the table
// read, the row drawn, the picture loaded (the cache already warm), the answers shuffled and
// written onto the buttons, through the game's own routine in a headless world. One iteration
// is NextQuestion and the frames until the fourth label is written.
#include "games/pictures/choose_name_screen.hpp"
#include "games/pictures/game_choose_name.hpp"
#include "platform/headless/headless_world.hpp"
#include "services/sound_objects.hpp"
#include "services/ui_builders.hpp"
#include "support/test_paths.hpp"

#include <benchmark/benchmark.h>

namespace sb {
namespace {

constexpr int kFramesPerQuestion = 6;  // two of shuffling, then one per label

void BM_ChooseNameQuestion(benchmark::State& state) {
    HeadlessOptions options;
    options.dataDir = test::freshTempDir("bench-choice");
    HeadlessWorld hw = makeHeadlessWorld(std::move(options));
    World& w = *hw.world;
    Object& canvas = ui::place(w.create("Canvas"), {0, 0, kCanvasWidth, kCanvasHeight});
    buildSoundObjects(w, canvas);
    GameScreen screen = buildChooseNameScreen(w, canvas);
    screen.prepare(static_cast<int>(state.range(0)));
    screen.view.panel->setActive(true);
    auto& game = *screen.view.panel->getComponent<GameChooseName>();
    // Every picture of the table looked up once, as a round soon does.
    for (int i = 0; i < 200; ++i) {
        game.NextQuestion();
        for (int f = 0; f < kFramesPerQuestion; ++f) w.frame(1.0f / 60);
    }
    if (game.qImg.empty()) {
        state.SkipWithError("no question picture: the table or its pictures are missing");
        return;
    }
    for (auto _ : state) {
        game.NextQuestion();
        for (int f = 0; f < kFramesPerQuestion; ++f) w.frame(1.0f / 60);
        benchmark::DoNotOptimize(game.rightAnswer);
    }
}
BENCHMARK(BM_ChooseNameQuestion)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sb

BENCHMARK_MAIN();
