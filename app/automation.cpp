/*
 * Reads a script line by line and carries out each command against a world, so that the app can be
 * driven and questioned without a person at the screen. run parses a line, then switches on its
 * verb: some commands act on objects directly, others queue input events and run frames so the
 * world handles them, and the rest print an answer to out. Helpers report trouble by throwing; run
 * catches it, names the line on err and stops with 2. Commands share the one world, so a line sees
 * what the lines before it left behind.
 */
#include "app/automation.hpp"

#include "app/script_command.hpp"
#include "platform/camera.hpp"
#include "platform/object_path.hpp"
#include "platform/ui_events.hpp"
#include "platform/widgets.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace sb {
namespace {

Text* labelOf(Object& o) { return o.getComponentInChildren<Text>(); }

// Searches depth first and returns the first match. A hidden object ends the search of its whole
// branch, while a button that does not match still has its children searched.
Button* buttonShowing(Object& o, const std::string& text) {
    if (!o.activeInHierarchy()) return nullptr;
    if (auto* b = o.getComponent<Button>(); b && b->pressable())
        if (Text* t = labelOf(o); t && t->text() == text) return b;
    for (auto& c : o.children())
        if (Button* b = buttonShowing(*c, text)) return b;
    return nullptr;
}

// Hidden objects are printed too, marked [off], with two more spaces of indent per level; children
// that are no longer alive are left out.
void printTree(std::ostream& out, const Object& o, int depth) {
    out << std::string(depth * 2, ' ') << o.name() << (o.activeSelf() ? " [on]" : " [off]");
    if (auto* t = o.getComponent<Text>()) out << " \"" << t->text() << "\"";
    out << '\n';
    for (auto& c : o.children())
        if (c->alive()) printTree(out, *c, depth + 1);
}

// Stops early once the app asks to quit, so fewer than COUNT frames may run.
void runFrames(World& world, std::int64_t count, float dt) {
    for (std::int64_t i = 0; i < count && !world.quitRequested(); ++i) world.frame(dt);
}

// "scene NAME", "active PATH" or "inactive PATH" as a test of the world. A path that does not
// resolve yet (its scene is still loading, say) is not so.
std::function<bool()> condition(World& world, const std::string& text) {
    // Split at the first space only, so a path may contain spaces: "active Menu/Big Button" gives
    // "active" and "Menu/Big Button".
    auto space = text.find(' ');
    std::string kind = text.substr(0, space);
    std::string arg = space == std::string::npos ? "" : text.substr(space + 1);
    if (arg.empty()) throw ScriptError("until needs scene NAME, active PATH or inactive PATH");
    // The test outlives this function, so arg is copied into it; the world is held by reference
    // and must outlive the test.
    if (kind == "scene") return [&world, arg] { return world.sceneName() == arg; };
    if (kind != "active" && kind != "inactive")
        throw ScriptError("until needs scene NAME, active PATH or inactive PATH, got " + kind);
    bool wanted = kind == "active";
    return [&world, arg, wanted] {
        try {
            return resolvePath(world, arg).activeInHierarchy() == wanted;
        } catch (const PathError&) {
            // This holds for "inactive" as well: an object that cannot be found does not count as
            // hidden.
            return false;
        }
    };
}

void runUntil(World& world, const std::string& text, std::chrono::milliseconds limit) {
    // Built before the loop, so a badly written condition fails without running a frame.
    auto holds = condition(world, text);
    auto deadline = std::chrono::steady_clock::now() + limit;
    // Tested before the deadline, so a condition that already holds runs no frame, and one met by
    // the last frame still counts.
    while (!holds()) {
        if (world.quitRequested()) throw ScriptError("until " + text + ": the app quit first");
        if (std::chrono::steady_clock::now() > deadline) {
            std::ostringstream message;
            message << "until " << text << ": still not so after " << limit.count() / 1000.0 << " s";
            throw ScriptError(message.str());
        }
        world.frame(kDefaultScriptFrame);
        // Frames in real time, more or less, while a worker thread does the waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace

int AutomationDriver::run(std::istream& script) {
    std::string line;
    int lineNo = 0;
    while (std::getline(script, line)) {
        // Blank and comment lines are counted too, so the number in an error matches the script as
        // an editor shows it.
        ++lineNo;
        try {
            const ScriptCommand c = parseScriptLine(line);
            const std::string& arg = c.arg;
            switch (c.verb) {
            case ScriptVerb::Nothing: continue;
            case ScriptVerb::PrintScene: out << world.sceneName() << '\n'; break;
            case ScriptVerb::LoadScene:
                // A count of 0 or more means the scene was given by number; a negative one means
                // by name.
                if (c.count >= 0) world.loadScene(static_cast<int>(c.count));
                else world.loadScene(arg);
                // Makes the change at once, so the next line already finds the new scene without
                // running a frame.
                world.applySceneChange();
                break;
            case ScriptVerb::Frames: runFrames(world, c.count, c.frameTime); break;
            case ScriptVerb::Until: runUntil(world, arg, untilLimit); break;
            case ScriptVerb::Press: {
                Object& o = resolvePath(world, arg);
                bool pressed = false;
                if (auto* b = o.getComponent<Button>()) pressed = b->press();
                else if (auto* t = o.getComponent<Toggle>()) pressed = t->press();
                else throw ScriptError(arg + " has no button or toggle");
                // A press that did nothing must not let the script pass as if it had.
                if (!pressed) throw ScriptError(arg + " cannot be pressed now (hidden or switched off)");
                break;
            }
            case ScriptVerb::PressText: {
                Button* hit = nullptr;
                for (Object* r : world.roots())
                    if (!hit) hit = buttonShowing(*r, arg);
                // buttonShowing returns pressable buttons only, so press needs no check of its
                // result afterwards.
                if (!hit) throw ScriptError("no pressable button shows \"" + arg + "\"");
                hit->press();
                break;
            }
            case ScriptVerb::Tap:
                // Down and up are queued together, so a tap takes a single frame.
                world.input().queue({InputEvent::Kind::PointerDown, c.point});
                world.input().queue({InputEvent::Kind::PointerUp, c.point});
                runFrames(world, 1, kDefaultScriptFrame);
                break;
            case ScriptVerb::Drag: {
                // A finger drawn across in even steps, a frame each, as a hand would move it.
                constexpr int kSteps = 12;
                world.input().queue({InputEvent::Kind::PointerDown, c.point});
                // The frame comes before the move, giving the first touch a frame of its own. From
                // x 100 to 220 the moves land on 110, 120 and so on up to 220; the last one shares
                // the closing frame with the release, 13 frames in all.
                for (int i = 1; i <= kSteps; ++i) {
                    runFrames(world, 1, kDefaultScriptFrame);
                    const float t = static_cast<float>(i) / kSteps;
                    world.input().queue({InputEvent::Kind::PointerMove,
                                         {c.point.x + (c.to.x - c.point.x) * t, c.point.y + (c.to.y - c.point.y) * t}});
                }
                world.input().queue({InputEvent::Kind::PointerUp, c.to});
                runFrames(world, 1, kDefaultScriptFrame);
                break;
            }
            case ScriptVerb::Key:
                world.input().queue({InputEvent::Kind::KeyDown, {}, arg});
                // A frame between down and up lets the world see the key held.
                runFrames(world, 1, kDefaultScriptFrame);
                world.input().queue({InputEvent::Kind::KeyUp, {}, arg});
                break;
            case ScriptVerb::Type: {
                auto* field = resolvePath(world, arg).getComponent<InputField>();
                if (!field) throw ScriptError(arg + " has no input field");
                field->type(c.typed);
                break;
            }
            case ScriptVerb::Text: {
                Object& o = resolvePath(world, arg);
                // An input field is asked first, for the text it shows itself rather than the
                // first label found beneath it.
                if (auto* field = o.getComponent<InputField>()) out << field->shownText() << '\n';
                else if (Text* t = labelOf(o)) out << t->text() << '\n';
                else throw ScriptError(arg + " shows no text");
                break;
            }
            case ScriptVerb::Active: out << (resolvePath(world, arg).activeInHierarchy() ? 1 : 0) << '\n'; break;
            case ScriptVerb::Where: {
                auto at = shownAt(world, resolvePath(world, arg));
                if (!at) throw ScriptError(arg + " is not in sight of the main camera");
                // Rounded to whole numbers: 12.6 is printed as 13.
                out << std::lround(at->x) << ' ' << std::lround(at->y) << '\n';
                break;
            }
            case ScriptVerb::Tree:
                if (arg.empty())
                    for (Object* r : world.roots()) printTree(out, *r, 0);
                else printTree(out, resolvePath(world, arg), 0);
                break;
            case ScriptVerb::Pref: {
                auto& prefs = world.preferences();
                std::string text = prefs.getString(arg);
                // The string is tried first; when it is empty the preference is read as an
                // integer, so a stored empty string prints as a number.
                out << (text.empty() ? std::to_string(prefs.getInt(arg)) : text) << '\n';
                break;
            }
            case ScriptVerb::Shot:
                // Calling an empty std::function would throw an error that says nothing about
                // screenshots.
                if (!screenshot) throw ScriptError("screenshots are not available in this build");
                if (!screenshot(world, arg)) throw ScriptError("could not write " + arg);
                break;
            case ScriptVerb::Quit: return 0;
            }
            // Flushed after each command, so a program reading through a pipe gets an answer
            // before it sends the next line.
            out.flush();
        } catch (const std::exception& e) {
            err << "line " << lineNo << ": " << e.what() << '\n';
            // The first failure ends the script; later lines could depend on what did not happen.
            return 2;
        }
        // An app that quits by itself ends the script with 0 and the remaining lines unread,
        // whereas quitting during an until is an error.
        if (world.quitRequested()) break;
    }
    return 0;
}

}  // namespace sb
