#include "platform/headless/headless_world.hpp"

#include "platform/preference_opening.hpp"

#include <atomic>
#include <unistd.h>

namespace sb {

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
    if (options.notifier) {
        f.notifier = std::move(options.notifier);
    } else {
        auto notifier = std::make_unique<RecordingNotifier>();
        hw.notifications = notifier.get();
        f.notifier = std::move(notifier);
    }
    if (options.speech) {
        f.speech = std::move(options.speech);
    } else {
        auto speech = std::make_unique<RecordingSpeech>();
        hw.speech = speech.get();
        f.speech = std::move(speech);
    }
    if (options.http) {
        f.http = std::move(options.http);
    } else {
        auto http = std::make_unique<ScriptedHttpClient>();
        hw.http = http.get();
        f.http = std::move(http);
    }
    f.resources = options.resources ? std::move(options.resources)
                                    : shippedResources();
    hw.world = std::make_unique<World>(std::move(f));
    if (!prefs.notice.empty()) hw.world->tellUser(prefs.notice);
    World* w = hw.world.get();
    hw.audio->setClock([w] { return w->time().unscaledTime; });
    return hw;
}

}  // namespace sb
