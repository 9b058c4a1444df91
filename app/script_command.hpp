#pragma once
#include "platform/geometry.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sb {

// A script line that cannot be carried out; the message says why, the driver adds the line number.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

enum class ScriptVerb {
    Nothing,  // a blank line or a comment
    PrintScene, LoadScene, Frames, Until, Press, PressText, Tap, Drag, Key, Type, Text, Active, Where, Tree, Pref, Shot,
    Quit
};

// The most frames one line may run (over four hours of 1/60 s frames), and the longest frame.
inline constexpr std::int64_t kMaxScriptFrames = 1'000'000;
inline constexpr float kMaxScriptFrameTime = 10.0f;
inline constexpr float kDefaultScriptFrame = 1.0f / 60.0f;
inline constexpr double kMaxScriptCoordinate = 100000;  // a tap's X and Y, in canvas units

// One automation line, checked and with its numbers read; nothing of the world is touched.
struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Nothing;
    std::string arg;           // the path, name, text, condition or file the verb takes
    std::string typed;         // type: the text typed into the field at `arg`
    std::int64_t count = 0;    // frames to run (frames, seconds); the scene's index (-1: by name)
    float frameTime = kDefaultScriptFrame;
    Vec2 point;                // tap; where a drag starts
    Vec2 to;                   // where a drag ends
};

// Reads one line (a trailing carriage return, as Windows writes line ends, is ignored). Throws
// ScriptError for an unknown command or a bad argument: a count that is not a whole number
// up to kMaxScriptFrames, a frame time or a number of seconds that is negative, not finite or
// too large.
ScriptCommand parseScriptLine(std::string_view line);

}  // namespace sb
