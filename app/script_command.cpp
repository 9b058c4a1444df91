#include "app/script_command.hpp"

#include "app/number_text.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sb {
namespace {

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

std::string_view trimmed(std::string_view text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

double finite(std::string_view word, const char* what) {
    if (auto v = finiteNumber(word)) return *v;
    throw ScriptError(std::string("expected a number for ") + what + ", got " + std::string(word));
}

std::int64_t frameCount(std::string_view word) {
    if (auto v = wholeNumber(word, kMaxScriptFrames)) return static_cast<std::int64_t>(*v);
    throw ScriptError("expected a number for frame count: a whole number from 0 to " +
                      std::to_string(kMaxScriptFrames) + ", got " + std::string(word));
}

float frameTime(std::string_view word) {
    double dt = finite(word, "frame time");
    if (dt <= 0 || dt > kMaxScriptFrameTime)
        throw ScriptError("the frame time must be more than 0 and at most " +
                          std::to_string(static_cast<int>(kMaxScriptFrameTime)) + " seconds, got " +
                          std::string(word));
    return static_cast<float>(dt);
}

std::int64_t secondsAsFrames(std::string_view word) {
    double s = finite(word, "seconds");
    double frames = std::round(s / kDefaultScriptFrame);
    if (s < 0 || frames > static_cast<double>(kMaxScriptFrames))
        throw ScriptError("seconds must be from 0 to " + std::to_string(kMaxScriptFrames / 60) + ", got " +
                          std::string(word));
    return static_cast<std::int64_t>(frames);
}

// A point on the canvas or somewhat off it; far values would turn into infinities as floats.
float coordinate(std::string_view word, const char* what) {
    double v = finite(word, what);
    if (std::fabs(v) > kMaxScriptCoordinate)
        throw ScriptError(std::string(what) + " must lie within " + std::to_string(static_cast<int>(kMaxScriptCoordinate)) +
                          " of the canvas, got " + std::string(word));
    return static_cast<float>(v);
}

// The commands that take the rest of the line as it stands, and what a line lacks without it
// (none: the rest may be empty).
struct LineCommand {
    std::string_view name;
    ScriptVerb verb;
    const char* lacking;
};
constexpr LineCommand kLineCommands[] = {
    {"until", ScriptVerb::Until, nullptr},
    {"press", ScriptVerb::Press, "press needs a path"},
    {"press-text", ScriptVerb::PressText, "press-text needs a text"},
    {"key", ScriptVerb::Key, "key needs a name"},
    {"text", ScriptVerb::Text, "text needs a path"},
    {"active", ScriptVerb::Active, "active needs a path"},
    {"where", ScriptVerb::Where, "where needs a path"},
    {"tree", ScriptVerb::Tree, nullptr},
    {"pref", ScriptVerb::Pref, "pref needs a key"},
    {"shot", ScriptVerb::Shot, "shot needs a file"},
    {"quit", ScriptVerb::Quit, nullptr},
};

}  // namespace

ScriptCommand parseScriptLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ScriptCommand c;
    std::string_view body = trimmed(line);
    if (body.empty() || body.front() == '#') return c;
    auto space = body.find_first_of(" \t");
    std::string_view verb = body.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? std::string_view{} : trimmed(body.substr(space));
    c.arg = std::string(rest);
    for (const LineCommand& command : kLineCommands)
        if (verb == command.name) {
            if (command.lacking && c.arg.empty()) throw ScriptError(command.lacking);
            c.verb = command.verb;
            return c;
        }
    const auto args = words(rest);

    if (verb == "scene") {
        if (rest.empty()) {
            c.verb = ScriptVerb::PrintScene;
        } else {
            c.verb = ScriptVerb::LoadScene;
            c.count = -1;
            if (rest.find_first_not_of("0123456789") == std::string_view::npos) {
                auto index = wholeNumber(rest, 1000);
                if (!index) throw ScriptError("no scene has the index " + c.arg);
                c.count = static_cast<std::int64_t>(*index);
            }
        }
    } else if (verb == "frames") {
        c.verb = ScriptVerb::Frames;
        if (args.empty() || args.size() > 2) throw ScriptError("frames needs a count and at most a frame time");
        c.count = frameCount(args[0]);
        if (args.size() == 2) c.frameTime = frameTime(args[1]);
    } else if (verb == "seconds") {
        c.verb = ScriptVerb::Frames;
        if (args.size() != 1) throw ScriptError("seconds needs one number");
        c.count = secondsAsFrames(args[0]);
    } else if (verb == "tap") {
        c.verb = ScriptVerb::Tap;
        if (args.size() != 2) throw ScriptError("tap needs X and Y");
        c.point = {coordinate(args[0], "X"), coordinate(args[1], "Y")};
    } else if (verb == "drag") {
        c.verb = ScriptVerb::Drag;
        if (args.size() != 4) throw ScriptError("drag needs X1 Y1 X2 Y2");
        c.point = {coordinate(args[0], "X1"), coordinate(args[1], "Y1")};
        c.to = {coordinate(args[2], "X2"), coordinate(args[3], "Y2")};
    } else if (verb == "type") {
        c.verb = ScriptVerb::Type;
        // The typed text is everything after the path and one space, spaces at its end included.
        std::string_view typed = line.substr(line.find_first_not_of(" \t") + verb.size());
        typed.remove_prefix(std::min(typed.find_first_not_of(" \t"), typed.size()));
        auto gap = typed.find(' ');
        if (gap == std::string_view::npos) throw ScriptError("type needs a path and a text");
        c.arg = std::string(typed.substr(0, gap));
        c.typed = std::string(typed.substr(gap + 1));
    } else {
        throw ScriptError("unknown command " + std::string(verb));
    }
    return c;
}

}  // namespace sb
