#include "platform/headless/headless_world.hpp"

#include "platform/preference_opening.hpp"

#include <atomic>
#include <unistd.h>

namespace sb {
namespace {

// The facility a test gave, or else a double that the test reaches through DOUBLE.
template <class Double, class Facility>
std::unique_ptr<Facility> givenOrDouble(std::unique_ptr<Facility> given, Double*& kept) {
    if (given) return given;
    auto made = std::make_unique<Double>();
    kept = made.get();
    return made;
}

}  // namespace

HeadlessWorld makeHeadlessWorld(HeadlessOptions options) {
    HeadlessWorld hw;
    if (options.dataDir.empty()) {
        static std::atomic<int> counter{0};
        options.dataDir = std::filesystem::temp_directory_path() /
                          ("sarangbang-headless-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(options.dataDir);
    }
    hw.dataDir = options.dataDir;
    Facilities f;
    auto audio = std::make_unique<RecordingAudio>();
    auto urls = std::make_unique<RecordingUrlOpener>();
    auto log = std::make_unique<RecordingLog>(options.echoLog);
    hw.audio = audio.get();
    hw.urls = urls.get();
    hw.log = log.get();
    f.audio = std::move(audio);
    f.urls = std::move(urls);
    f.log = std::move(log);
    f.files = std::make_unique<DataFolder>(options.dataDir);
    OpenedPreferences prefs = openPreferences(options.dataDir / "preferences.sqlite", *hw.log, options.vfs);
    f.preferences = std::move(prefs.store);
    f.random = options.random ? std::move(options.random) : std::make_unique<SeededRandom>(options.seed);
    f.clock = options.clock ? std::move(options.clock) : std::make_unique<FixedClock>();
    f.notifier = givenOrDouble<RecordingNotifier>(std::move(options.notifier), hw.notifications);
    f.speech = givenOrDouble<RecordingSpeech>(std::move(options.speech), hw.speech);
    f.http = givenOrDouble<ScriptedHttpClient>(std::move(options.http), hw.http);
    f.resources = options.resources ? std::move(options.resources)
                                    : shippedResources();
    hw.world = std::make_unique<World>(std::move(f));
    if (!prefs.notice.empty()) hw.world->tellUser(prefs.notice);
    World* w = hw.world.get();
    hw.audio->setClock([w] { return w->time().unscaledTime; });
    return hw;
}

}  // namespace sb
