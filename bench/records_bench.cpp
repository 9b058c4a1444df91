// The records at a year's size: "나의 기록" opened over a year of daily play of every game (three
// rounds of each a day), read from its file and drawn off-screen to its first frame (goal: under
// 50 ms); and one round recorded as a round's end records it, committed to the file (goal: under 2 ms).
#include "platform/headless/headless_world.hpp"
#include "platform/sdl/offscreen.hpp"
#include "records/record_keeper.hpp"
#include "scenes/game_catalog.hpp"
#include "scenes/scenes.hpp"
#include "shell/main_menu.hpp"
#include "support/made_up_rounds.hpp"

#include <benchmark/benchmark.h>

namespace sb {
namespace {

constexpr LocalDateTime kToday{2026, 12, 24, 10, 0, 0, 4};

HeadlessWorld worldOnTheDay() {
    HeadlessOptions options;
    options.clock = std::make_unique<FixedClock>(kToday);
    return makeHeadlessWorld(std::move(options));
}

void BM_RecordsPageFirstFrame(benchmark::State& state) {
    HeadlessWorld hw = worldOnTheDay();
    World& world = *hw.world;
    const std::vector<GameInfo> games = playableGames();
    RecordKeeper::Instance(world).book().addRounds(
        test::madeUpRounds(days::of(kToday), 365, games, static_cast<int>(games.size()) * 3, false));
    registerScenes(world, AppSettings{});
    world.loadScene("mainmenu");
    world.applySceneChange();
    world.frame(1.0f / 60);
    auto& menu = *world.find("MainMenu")->getComponent<MainMenu>();
    OffscreenCanvas canvas(1080, 1920);
    canvas.draw(world);
    for (auto _ : state) {
        menu.RecordsRoomClick();
        world.frame(1.0f / 60);
        canvas.draw(world);
        state.PauseTiming();
        menu.HomeGoClick();
        world.frame(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["games"] = static_cast<double>(games.size());
}
BENCHMARK(BM_RecordsPageFirstFrame)->Unit(benchmark::kMillisecond);

void BM_RecordOneRound(benchmark::State& state) {
    HeadlessWorld hw = worldOnTheDay();
    RecordKeeper& keeper = RecordKeeper::Instance(*hw.world);
    RoundRecord round;
    round.game = "QuizAntonym";
    round.score = 240;
    round.rightAnswers = 8;
    round.secondsPlayed = 60;
    round.endedAt = kToday;
    for (auto _ : state) keeper.record(round);
}
BENCHMARK(BM_RecordOneRound)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sb

BENCHMARK_MAIN();
