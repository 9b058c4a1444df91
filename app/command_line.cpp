/*
 * Turns the program's arguments into a CommandLine and lays the account options over the stored
 * settings. parseCommandLine walks argv once, filling fields and pulling in the values that
 * options need, and checks which options go together after the loop. Mistakes are thrown as
 * std::invalid_argument with text fit to show the user. withCommandLine is a separate step because
 * the settings file is read only after parsing, at a path the arguments may give.
 */
#include "app/command_line.hpp"

#include "app/number_text.hpp"

#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace sb {
namespace {

constexpr std::uint64_t kMaxWindowSide = 16384;
// Screenshots are drawn at the screen's size, 64 MB at this size.
constexpr std::uint64_t kMaxScreenSide = 4096;

// WIDTHxHEIGHT, each side from 100 to MAXSIDE; throws naming FLAG otherwise.
std::pair<int, int> sizeArgument(const std::string& flag, const std::string& v, std::uint64_t maxSide) {
    // "540x960" splits into "540" and "960"; without an x both sides stay empty and the check
    // below throws.
    auto x = v.find('x');
    auto width = x == std::string::npos ? std::nullopt : wholeNumber(std::string_view(v).substr(0, x), maxSide);
    auto height = x == std::string::npos ? std::nullopt : wholeNumber(std::string_view(v).substr(x + 1), maxSide);
    if (!width || !height)
        throw std::invalid_argument(flag + " needs WIDTHxHEIGHT in pixels, each up to " + std::to_string(maxSide) +
                                    ", got " + v);
    if (*width < 100 || *height < 100) throw std::invalid_argument(flag + " is too small: " + v);
    // The limit handed to wholeNumber keeps both values small enough for an int.
    return {static_cast<int>(*width), static_cast<int>(*height)};
}

}  // namespace

// The default screen size named in this text is set in runHeadless, so the two must change
// together.
const char* usageText() {
    return "사용법 (usage):\n"
           "  sarangbang [--window WxH] [--fullscreen] [--data-dir DIR] [--config FILE] [--seed N]\n"
           "             [--account-url URL] [--account-ca FILE] [--frames N]\n"
           "  sarangbang --headless [--seed N] [--data-dir DIR] [--account-url URL] [--account-ca FILE]\n"
           "             [--screen WxH] --script FILE   (FILE '-' reads standard input)\n"
           "  sarangbang table NAME|FILE.csv    print a table as the games read it\n"
           "  sarangbang check                  check every shipped table and picture against what the games need\n"
           "  sarangbang --help | --version\n"
           "\n"
           "  --account-url URL   the account service's HTTPS address (settings: \"accountUrl\")\n"
           "  --account-ca FILE   certificates to trust for it instead of the system's (\"accountCaFile\")\n"
           "  --frames N          close the window after N frames (for start-up and memory measurements)\n"
           "  --screen WxH        the screen a headless run lays out and screenshots for (default 1080x1920)\n";
}

// Options may come in any order, and one given twice keeps its last value, but a second "table" or
// "check" is an unknown argument. A mistake anywhere throws, even after --help.
CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine cl;
    // Takes i by reference so the loop skips the value: for "--seed 7" with i = 1 it returns
    // argv[2] and leaves i at 2. The next argument is taken whatever it looks like, so "--script
    // --headless" reads a script named "--headless".
    auto value = [&](int& i, const std::string& flag) -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") cl.help = true;
        else if (a == "--version") cl.version = true;
        else if (a == "--headless") cl.headless = true;
        else if (a == "--fullscreen") cl.fullscreen = true;
        else if (a == "--script") cl.script = value(i, a);
        else if (a == "--data-dir") cl.dataDir = value(i, a);
        else if (a == "--config") cl.config = value(i, a);
        else if (a == "--account-url") cl.accountUrl = value(i, a);
        else if (a == "--account-ca") cl.accountCaFile = value(i, a);
        else if (a == "--frames") {
            std::string v = value(i, a);
            // The order matters: std::stoi runs only on one to nine digits, and 999999999 still
            // fits an int. A sign fails the digit test, and 0 fails the last one.
            if (v.empty() || v.size() > 9 || v.find_first_not_of("0123456789") != std::string::npos || std::stoi(v) < 1)
                throw std::invalid_argument("--frames needs a whole number from 1, got " + v);
            cl.frames = std::stoi(v);
        } else if (a == "--seed") {
            std::string v = value(i, a);
            // The full 64-bit range is allowed, so the answer is an optional rather than a special
            // number that means failure.
            cl.seed = wholeNumber(v, std::numeric_limits<std::uint64_t>::max());
            if (!cl.seed)
                throw std::invalid_argument("--seed needs a whole number from 0 to " +
                                            std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", got " + v);
        } else if (a == "--window") {
            std::tie(cl.windowWidth, cl.windowHeight) = sizeArgument(a, value(i, a), kMaxWindowSide);
        } else if (a == "--screen") {
            cl.screen = sizeArgument(a, value(i, a), kMaxScreenSide);
        } else if (a == "table" && !cl.table) cl.table = value(i, a);
        else if (a == "check" && !cl.check) cl.check = true;
        else throw std::invalid_argument("unknown argument " + a);
    }
    // These checks wait until the loop is over, since "--script FILE --headless" is as good as the
    // other way round.
    if (cl.frames && cl.headless) throw std::invalid_argument("--frames is for the window; a script says how many frames to run");
    if (cl.script && !cl.headless) throw std::invalid_argument("--script runs only with --headless");
    if (cl.screen && !cl.headless) throw std::invalid_argument("--screen is for --headless; the window takes --window");
    // argc counts the program name, so 2 means that "check" stands alone.
    if (cl.check && argc != 2) throw std::invalid_argument("check takes no other arguments");
    return cl;
}

AppSettings withCommandLine(AppSettings settings, const CommandLine& cl) {
    // Presence decides, not content: an option given an empty value still replaces the setting.
    if (cl.accountUrl) settings.accountUrl = *cl.accountUrl;
    if (cl.accountCaFile) settings.accountCaFile = *cl.accountCaFile;
    return settings;
}

}  // namespace sb
