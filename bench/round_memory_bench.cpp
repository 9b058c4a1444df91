// Peak memory of a whole antonym round as the window plays it: 61 seconds of frames, a right
// answer every two seconds, and a draw whenever the screen changed. Reported as peak_MB
// (the process's peak resident size, so this program runs nothing else).
#include "platform/draw_signature.hpp"
#include "platform/headless/headless_world.hpp"
#include "platform/object_path.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/widgets.hpp"
#include "scenes/scenes.hpp"
#include "support/test_paths.hpp"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace sb {
namespace {

void press(World& world, const std::string& path) { resolvePath(world, path).getComponent<Button>()->press(); }

void pressRightAnswer(World& world) {
    const std::string right = resolvePath(world, "QuizAntonym/board/answerText").getComponent<Text>()->text();
    for (int i = 0; i < 4; ++i) {
        Object& b = resolvePath(world, "QuizAntonym/board/answerBtn" + std::to_string(i));
        if (b.getComponentInChildren<Text>()->text() == right) b.getComponent<Button>()->press();
    }
}

void BM_FullRoundPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessOptions options;
        options.dataDir = test::freshTempDir("bench-round");
        HeadlessWorld hw = makeHeadlessWorld(std::move(options));
        World& w = *hw.world;
        registerScenes(w, {});
        w.loadScene("mainmenu");
        w.applySceneChange();
        OffscreenCanvas canvas(1080, 1920);
        press(w, "gameRoomBtn");
        press(w, "game1Btn");
        press(w, "QuizAntonymEntry/easyBtn");
        press(w, "gameStartPopUp/startPopUp/startBtn");
        std::uint64_t drawn = 0;
        for (int frame = 0; frame < 61 * 60; ++frame) {
            if (frame % 120 == 0) pressRightAnswer(w);
            w.frame(1.0f / 60);
            if (drawSignature(w) != drawn) {
                canvas.draw(w);
                drawn = drawSignature(w);
            }
        }
        benchmark::DoNotOptimize(w.preferences().getInt("Antonym1"));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(BM_FullRoundPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace sb

BENCHMARK_MAIN();
