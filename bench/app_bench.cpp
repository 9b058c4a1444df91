// The app as a person meets it: start-up to the first drawn main menu, and one frame of the
// antonym quiz updated and drawn, both off-screen at the reference size 1080 x 1920.
#include "platform/draw_signature.hpp"
#include "platform/headless/headless_world.hpp"
#include "platform/object_path.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/widgets.hpp"
#include "services/round_frame.hpp"
#include "support/main_menu_world.hpp"
#include "support/test_paths.hpp"

#include <benchmark/benchmark.h>

namespace sb {
namespace {

void press(World& world, const std::string& path) { resolvePath(world, path).getComponent<Button>()->press(); }

// Everything a launch does before the first picture: preference store, scenes, fonts, one frame, one draw.
void BM_StartupToFirstFrame(benchmark::State& state) {
    auto data = test::freshTempDir("bench-startup");
    for (auto _ : state) {
        HeadlessWorld hw = test::mainMenuWorld(data);
        OffscreenCanvas canvas(1080, 1920);
        hw.world->frame(1.0f / 60);
        canvas.draw(*hw.world);
        benchmark::DoNotOptimize(hw.world->time().frameCount);
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A running round: the clock label changes every second, the score after a right answer.
void BM_QuizFrameUpdatedAndDrawn(benchmark::State& state) {
    HeadlessWorld hw = test::mainMenuWorld(test::freshTempDir("bench-quiz"));
    World& w = *hw.world;
    press(w, "gameRoomBtn");
    press(w, "game1Btn");
    press(w, "QuizAntonymEntry/easyBtn");
    press(w, "gameStartPopUp/startPopUp/startBtn");
    OffscreenCanvas canvas(1080, 1920);
    canvas.draw(w);
    for (auto _ : state) {
        w.frame(1.0f / 60);
        canvas.draw(w);
        // Keep the round running however long the benchmark goes on.
        auto* quiz = resolvePath(w, "QuizAntonym").getComponent<RoundGame>();
        if (quiz->playtime < 5) quiz->playtime = 60;
    }
}
BENCHMARK(BM_QuizFrameUpdatedAndDrawn)->Unit(benchmark::kMillisecond);

// What an idle window pays each frame to learn that nothing needs drawing.
void BM_IdleMainMenuFrameAndFingerprint(benchmark::State& state) {
    HeadlessWorld hw = test::mainMenuWorld(test::freshTempDir("bench-idle"));
    for (auto _ : state) {
        hw.world->frame(1.0f / 60);
        benchmark::DoNotOptimize(drawSignature(*hw.world));
    }
}
BENCHMARK(BM_IdleMainMenuFrameAndFingerprint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sb

BENCHMARK_MAIN();
