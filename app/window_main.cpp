#include "app/window_main.hpp"

#include "app/settings_file.hpp"
#include "platform/curl_http_client.hpp"
#include "platform/deferred_audio.hpp"
#include "platform/espeak/espeak_speech.hpp"
#include "platform/preference_opening.hpp"
#include "platform/sdl/font_measure.hpp"
#include "platform/sdl/message_box.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/window_app.hpp"
#include "platform/single_instance.hpp"
#include "platform/systemd_notifier.hpp"
#include "platform/world.hpp"
#include "platform/xdg_url_opener.hpp"
#include "scenes/scenes.hpp"

#include <cstdio>
#include <filesystem>
#include <random>

namespace sb {

int runWindowed(const CommandLine& cl, const AppSettings& settings) {
    std::filesystem::path dataDir = cl.dataDir.value_or(defaultDataDir());
    SingleInstance instance(dataDir);
    if (instance.claim() == SingleInstance::Claim::AskedTheOther) {
        std::fprintf(stderr, "%s\n", "사랑방이 이미 열려 있어 그 창을 앞으로 가져왔습니다.");
        return 0;
    }
    if (instance.claim() == SingleInstance::Claim::OtherSilent) {
        const char* text = "사랑방이 이미 열려 있습니다. 열려 있는 사랑방 창을 찾아 써 주세요.";
        std::fprintf(stderr, "%s\n", text);
        showMessageWindow("사랑방", text);
        return 0;
    }
    auto resources = shippedResources();
    auto log = std::make_unique<StderrLog>();
    log->line("the only copy for " + dataDir.string());
    Facilities f;
    // The sound device opens once the first frame is on the screen.
    auto audio = std::make_unique<DeferredAudio>(
        [&resources = *resources, &log = *log, volume = settings.volume] { return std::make_unique<SdlAudio>(resources, log, volume); });
    DeferredAudio& sound = *audio;
    f.audio = std::move(audio);
    f.urls = std::make_unique<XdgUrlOpener>(*log);
    // The alarms' timers start this same executable in its notify mode.
    std::error_code ignored;
    f.notifier = std::make_unique<SystemdNotifier>(*log, std::filesystem::read_symlink("/proc/self/exe", ignored).string());
    f.files = std::make_unique<DataFolder>(dataDir);
    OpenedPreferences prefs = openPreferences(dataDir / "preferences.sqlite", *log);
    f.preferences = std::move(prefs.store);
    f.random = std::make_unique<SeededRandom>(cl.seed.value_or(std::random_device{}()));
    f.clock = std::make_unique<SystemClock>();
    f.http = std::make_unique<CurlHttpClient>(CurlOptions{settings.accountCaFile});
    f.speech = std::make_unique<EspeakSpeech>();
    f.resources = std::move(resources);
    f.log = std::move(log);
    // Before the world, which holds it: pages built with the scenes already size themselves by it.
    FontMeasure measure(settings.fontFamily);
    World world(std::move(f));
    world.setTextMeasure(&measure);
    if (!prefs.notice.empty()) world.tellUser(prefs.notice);
    if (!settings.startupNotice.empty()) world.tellUser(settings.startupNotice);
    registerScenes(world, settings);
    world.loadScene("title");
    world.applySceneChange();

    WindowOptions options;
    options.width = cl.windowWidth;
    options.height = cl.windowHeight;
    options.fullscreen = cl.fullscreen;
    options.fontFamily = settings.fontFamily;
    options.frames = cl.frames;
    options.firstFrameShown = [&sound, &world] {
        // Start-up measurements wait for this line.
        world.log().line("window: first frame shown");
        sound.open();
    };
    options.comeForwardAsked = [&instance] { return instance.comeForwardAsked(); };
    return runWindow(world, options);
}

}  // namespace sb
