#include "app/automation.hpp"

#include "platform/object_path.hpp"
#include "platform/ui_events.hpp"
#include "platform/widgets.hpp"

#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace sb {
namespace {

constexpr float kDefaultFrame = 1.0f / 60.0f;

struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by)) parts.push_back(part);
    return parts;
}

Text* labelOf(Object& o) { return o.getComponentInChildren<Text>(); }

Button* buttonShowing(Object& o, const std::string& text) {
    if (!o.activeInHierarchy()) return nullptr;
    if (auto* b = o.getComponent<Button>(); b && b->pressable())
        if (Text* t = labelOf(o); t && t->text() == text) return b;
    for (auto& c : o.children())
        if (Button* b = buttonShowing(*c, text)) return b;
    return nullptr;
}

void printTree(std::ostream& out, const Object& o, int depth) {
    out << std::string(depth * 2, ' ') << o.name() << (o.activeSelf() ? " [on]" : " [off]");
    if (auto* t = o.getComponent<Text>()) out << " \"" << t->text() << "\"";
    out << '\n';
    for (auto& c : o.children())
        if (c->alive()) printTree(out, *c, depth + 1);
}

float number(const std::string& word, const char* what) {
    try {
        std::size_t used = 0;
        float v = std::stof(word, &used);
        if (used != word.size()) throw std::invalid_argument(word);
        return v;
    } catch (const std::exception&) {
        throw ScriptError(std::string("expected a number for ") + what + ", got " + word);
    }
}

void runFrames(World& world, int count, float dt) {
    for (int i = 0; i < count && !world.quitRequested(); ++i) world.frame(dt);
}

// "scene NAME", "active PATH" or "inactive PATH" as a test of the world. A path that does not
// resolve yet (its scene is still loading, say) is not so.
std::function<bool()> condition(World& world, const std::string& text) {
    auto space = text.find(' ');
    std::string kind = text.substr(0, space);
    std::string arg = space == std::string::npos ? "" : text.substr(space + 1);
    if (arg.empty()) throw ScriptError("until needs scene NAME, active PATH or inactive PATH");
    if (kind == "scene") return [&world, arg] { return world.sceneName() == arg; };
    if (kind != "active" && kind != "inactive")
        throw ScriptError("until needs scene NAME, active PATH or inactive PATH, got " + kind);
    bool wanted = kind == "active";
    return [&world, arg, wanted] {
        try {
            return resolvePath(world, arg).activeInHierarchy() == wanted;
        } catch (const PathError&) {
            return false;
        }
    };
}

void runUntil(World& world, const std::string& text, std::chrono::milliseconds limit) {
    auto holds = condition(world, text);
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (world.quitRequested()) throw ScriptError("until " + text + ": the app quit first");
        if (std::chrono::steady_clock::now() > deadline) {
            std::ostringstream message;
            message << "until " << text << ": still not so after " << limit.count() / 1000.0 << " s";
            throw ScriptError(message.str());
        }
        world.frame(kDefaultFrame);
        // Frames in real time, more or less, while a worker thread does the waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace

int AutomationDriver::run(std::istream& script) {
    std::string line;
    int lineNo = 0;
    while (std::getline(script, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos && line.find_first_not_of(" \t") == hash) continue;
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) continue;
        std::string rest;
        std::getline(words >> std::ws, rest);
        try {
            if (command == "scene" && rest.empty()) {
                out << world.sceneName() << '\n';
            } else if (command == "scene") {
                bool numeric = !rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos;
                if (numeric) world.loadScene(std::stoi(rest));
                else world.loadScene(rest);
                world.applySceneChange();
            } else if (command == "frames") {
                auto args = split(rest, ' ');
                if (args.empty() || args[0].empty()) throw ScriptError("frames needs a count");
                float dt = args.size() > 1 ? number(args[1], "frame time") : kDefaultFrame;
                runFrames(world, static_cast<int>(number(args[0], "frame count")), dt);
            } else if (command == "seconds") {
                runFrames(world, static_cast<int>(number(rest, "seconds") / kDefaultFrame + 0.5f), kDefaultFrame);
            } else if (command == "until") {
                runUntil(world, rest, untilLimit);
            } else if (command == "press") {
                Object& o = resolvePath(world, rest);
                bool pressed = false;
                if (auto* b = o.getComponent<Button>()) pressed = b->press();
                else if (auto* t = o.getComponent<Toggle>()) pressed = t->press();
                else throw ScriptError(rest + " has no button or toggle");
                if (!pressed) err << "line " << lineNo << ": " << rest << " is not pressable now\n";
            } else if (command == "press-text") {
                Button* hit = nullptr;
                for (Object* r : world.roots())
                    if (!hit) hit = buttonShowing(*r, rest);
                if (!hit) throw ScriptError("no pressable button shows \"" + rest + "\"");
                hit->press();
            } else if (command == "tap") {
                auto args = split(rest, ' ');
                if (args.size() != 2) throw ScriptError("tap needs X and Y");
                Vec2 p{number(args[0], "X"), number(args[1], "Y")};
                world.input().queue({InputEvent::Kind::PointerDown, p});
                world.input().queue({InputEvent::Kind::PointerUp, p});
                runFrames(world, 1, kDefaultFrame);
            } else if (command == "key") {
                if (rest.empty()) throw ScriptError("key needs a name");
                world.input().queue({InputEvent::Kind::KeyDown, {}, rest});
                runFrames(world, 1, kDefaultFrame);
                world.input().queue({InputEvent::Kind::KeyUp, {}, rest});
            } else if (command == "type") {
                auto space = rest.find(' ');
                if (space == std::string::npos) throw ScriptError("type needs a path and a text");
                Object& o = resolvePath(world, rest.substr(0, space));
                auto* field = o.getComponent<InputField>();
                if (!field) throw ScriptError(rest.substr(0, space) + " has no input field");
                field->type(rest.substr(space + 1));
            } else if (command == "text") {
                Object& o = resolvePath(world, rest);
                if (auto* field = o.getComponent<InputField>()) {
                    out << field->shownText() << '\n';
                } else if (Text* t = labelOf(o)) {
                    out << t->text() << '\n';
                } else {
                    throw ScriptError(rest + " shows no text");
                }
            } else if (command == "active") {
                out << (resolvePath(world, rest).activeInHierarchy() ? 1 : 0) << '\n';
            } else if (command == "tree") {
                if (rest.empty())
                    for (Object* r : world.roots()) printTree(out, *r, 0);
                else printTree(out, resolvePath(world, rest), 0);
            } else if (command == "pref") {
                auto& prefs = world.preferences();
                std::string text = prefs.getString(rest);
                out << (text.empty() ? std::to_string(prefs.getInt(rest)) : text) << '\n';
            } else if (command == "shot") {
                if (!screenshot) throw ScriptError("screenshots are not available in this build");
                if (!screenshot(world, rest)) throw ScriptError("could not write " + rest);
            } else if (command == "quit") {
                break;
            } else {
                throw ScriptError("unknown command " + command);
            }
            out.flush();
        } catch (const std::exception& e) {
            err << "line " << lineNo << ": " << e.what() << '\n';
            return 2;
        }
        if (world.quitRequested()) break;
    }
    return 0;
}

}  // namespace sb
