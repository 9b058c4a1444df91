// From a word-quiz question shown to the start of its speech: the antonym quiz in a headless world
// with reading aloud on and the real espeak-ng speech; one iteration draws the next question and
// runs frames, as the app does, until the first piece of its speech reaches the audio. The app's
// own frames add up to one frame's wait (17 ms at 60 frames a second) to this. Goal: under 150 ms.
#include "games/words/word_quiz.hpp"
#include "games/words/word_quiz_screen.hpp"
#include "platform/espeak/espeak_speech.hpp"
#include "platform/headless/headless_world.hpp"
#include "services/read_aloud.hpp"
#include "services/sound_objects.hpp"
#include "services/ui_builders.hpp"
#include "support/test_paths.hpp"

#include <benchmark/benchmark.h>

namespace sb {
namespace {

using Kind = RecordingAudio::Played::Kind;

void BM_QuestionToSpeech(benchmark::State& state) {
    HeadlessOptions options;
    options.dataDir = test::freshTempDir("bench-read-aloud");
    options.speech = std::make_unique<EspeakSpeech>();
    HeadlessWorld hw = makeHeadlessWorld(std::move(options));
    World& w = *hw.world;
    w.preferences().setInt("readAloud", 1);
    w.preferences().setInt("gamePace", 2);  // no clock, so the round never ends under the loop
    if (!ReadAloud::available(w)) {
        state.SkipWithError("no Korean voice: install espeak-ng-data");
        return;
    }
    Object& canvas = ui::place(w.create("Canvas"), {0, 0, kCanvasWidth, kCanvasHeight});
    buildSoundObjects(w, canvas);
    w.create("ReadAloud", &canvas).addComponent<ReadAloud>();
    GameScreen screen = buildAntonymScreen(w, canvas);
    screen.prepare(1);
    screen.view.panel->setActive(true);
    auto& quiz = *screen.view.panel->getComponent<QuizAntonym>();
    w.frame(1.0f / 60);
    for (auto _ : state) {
        state.PauseTiming();
        hw.audio->clear();
        state.ResumeTiming();
        quiz.InitWords2();
        while (hw.audio->ofKind(Kind::VoiceQueue).empty()) w.frame(1.0f / 60);
    }
}
BENCHMARK(BM_QuestionToSpeech)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sb

BENCHMARK_MAIN();
