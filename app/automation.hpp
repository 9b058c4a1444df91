#pragma once
#include "platform/world.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>

namespace sb {

// Runs automation commands, one a line ('#' starts a comment), against a world: scene,
// frames, seconds, until, press, press-text, tap, drag, key, type, text, active, where, tree, pref,
// shot, quit.
// Returns 0, or 2 with the line number on standard error when a command cannot be carried out.
struct AutomationDriver {
    World& world;
    std::ostream& out;
    std::ostream& err;
    std::function<bool(World&, const std::filesystem::path&)> screenshot;
    // How long `until` runs frames, in real time, before it gives up: what it waits for
    // (a web reply, say) finishes outside the frames.
    std::chrono::milliseconds untilLimit{15000};

    int run(std::istream& script);
};

}  // namespace sb
