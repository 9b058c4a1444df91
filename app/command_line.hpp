#pragma once
#include "scenes/app_settings.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace sb {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    bool check = false;                    // the check subcommand
    std::optional<std::string> script;     // "-" reads standard input
    std::optional<std::string> table;      // the table subcommand's argument
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> config;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> accountUrl;     // over the settings file's "accountUrl"
    std::optional<std::string> accountCaFile;  // over the settings file's "accountCaFile"
    int windowWidth = 540, windowHeight = 960;
    std::optional<std::pair<int, int>> screen;  // a headless run's screen in pixels, width and height
    int frames = 0;  // the window closes after this many frames; 0: when the user closes it
};

// Parses argv; throws std::invalid_argument with a message for the user.
CommandLine parseCommandLine(int argc, char** argv);
// The settings with what the command line gives laid over them.
AppSettings withCommandLine(AppSettings settings, const CommandLine& cl);
const char* usageText();

}  // namespace sb
