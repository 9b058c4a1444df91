/*
 * Starts the program in the mode its arguments ask for: posting a notification, printing help, the
 * version or a table, checking the resources, running a script without a window, or opening the
 * window. The short modes return before the settings are read, so they work whatever state the
 * settings file is in. For the other two, the settings are loaded, overlaid with the command line
 * and passed on. Bad arguments give status 2, and an exception while starting or running gives 1.
 */
#include "app/automation.hpp"
#include "app/command_line.hpp"
#include "app/notify_command.hpp"
#include "app/settings_file.hpp"
#include "app/window_main.hpp"
#include "platform/curl_http_client.hpp"
#include "platform/headless/headless_world.hpp"
#include "platform/sdl/font_measure.hpp"
#include "platform/sdl/message_box.hpp"
#include "platform/sdl/offscreen.hpp"
#include "scenes/resource_rules.hpp"
#include "scenes/scenes.hpp"
#include "services/table_dump.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a world without a window, opens the title scene and lets the script drive it. The caller
// must have checked that cl.script is set, as it is dereferenced here.
int runHeadless(const sb::CommandLine& cl, const sb::AppSettings& settings) {
    sb::HeadlessOptions options;
    options.dataDir = cl.dataDir.value_or(sb::defaultDataDir());
    // A fixed seed when none is given, so a script starts from the same one on each run.
    options.seed = cl.seed.value_or(1);
    options.clock = std::make_unique<sb::SystemClock>();
    // Scripts reach a real account service, as the windowed app does.
    options.http = std::make_unique<sb::CurlHttpClient>(sb::CurlOptions{settings.accountCaFile});
    // Pages size themselves to their text as the window would set it; without a Korean font they
    // estimate (no screenshot can be drawn then either).
    std::unique_ptr<sb::FontMeasure> measure;
    // A missing font is reported but does not stop the run; measure then stays null.
    try {
        measure = std::make_unique<sb::FontMeasure>(settings.fontFamily);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
    }
    // Made after measure and so destroyed before it: the world is handed a plain pointer to
    // measure.
    auto hw = sb::makeHeadlessWorld(std::move(options));
    hw.world->setTextMeasure(measure.get());
    const auto [screenWidth, screenHeight] = cl.screen.value_or(std::pair{1080, 1920});
    // The same width and height go to the screenshot function below, so pictures match the layout.
    hw.world->setScreenSize({static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
    if (!settings.startupNotice.empty()) hw.world->tellUser(settings.startupNotice);
    // Scenes have to be registered before loadScene can find one by name.
    sb::registerScenes(*hw.world, settings);
    hw.world->loadScene("title");
    // Puts the title scene in place before the script's first line is read.
    hw.world->applySceneChange();
    sb::AutomationDriver driver{*hw.world, std::cout, std::cerr,
                                [&](sb::World& w, const std::filesystem::path& file) {
                                    return sb::renderToPng(w, file, screenWidth, screenHeight, settings.fontFamily);
                                }};
    int status = 0;
    if (*cl.script == "-") {
        status = driver.run(std::cin);
    } else {
        std::ifstream in(*cl.script);
        if (!in) {
            std::cerr << "스크립트를 열 수 없습니다 (cannot open script): " << *cl.script << '\n';
            return 2;
        }
        status = driver.run(in);
    }
    // The world is told to quit after a failed script too, and the script's status is still the
    // one returned.
    hw.world->applicationQuit();
    return status;
}

}  // namespace

// The notify test comes before parsing because parseCommandLine would reject "notify" as an
// unknown argument.
int main(int argc, char** argv) {
    // The mode the user's systemd starts at an alarm's time: it only posts the notification.
    if (argc > 1 && std::string(argv[1]) == "notify")
        return sb::runNotifyCommand(std::vector<std::string>(argv + 2, argv + argc), std::cerr);
    sb::CommandLine cl;
    try {
        cl = sb::parseCommandLine(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n' << sb::usageText();
        return 2;
    }
    if (cl.help) {
        std::cout << sb::usageText();
        return 0;
    }
    if (cl.version) {
        std::cout << "sarangbang " << SARANGBANG_VERSION << '\n';
        return 0;
    }
    if (cl.table) {
        return sb::runTableCommand(*cl.table, std::cout, std::cerr, *sb::shippedResources());
    }
    if (cl.check) return sb::runResourceCheck(sb::resourceRules(), *sb::shippedResources(), std::cout);
    try {
        // The second argument tells whether the user named the settings file or the default place
        // is used.
        sb::StartupSettings start =
            sb::readSettingsForStart(cl.config.value_or(sb::defaultSettingsFile()), cl.config.has_value());
        // Trouble with the settings is printed as a warning, and the program goes on with the
        // defaults.
        if (!start.problem.empty()) std::cerr << start.problem << "; starting with the default settings\n";
        sb::AppSettings settings = sb::withCommandLine(start.settings, cl);
        if (cl.headless) {
            // Checked here because parseCommandLine accepts --headless alone; runHeadless relies
            // on it.
            if (!cl.script) {
                std::cerr << "--headless needs --script FILE\n";
                return 2;
            }
            return runHeadless(cl, settings);
        }
        return sb::runWindowed(cl, settings);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        // Someone who started the app from a menu sees no terminal: the window says it too.
        if (!cl.headless) sb::showMessageWindow("사랑방을 열 수 없습니다", e.what());
        return 1;
    }
}
