#pragma once
#include "platform/geometry.hpp"

#include <set>
#include <string>
#include <vector>

namespace sb {

// One input event from a backend or a script, in reference-canvas coordinates (y down from the top).
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, TextInput, TextEditing, Scroll };
    Kind kind;
    Vec2 position;
    std::string key;   // key name ("Escape", "A", "Backspace", "Return") or text for text events
    float amount = 0;  // wheel steps for Scroll
};

// What the pointer and keys did in the current frame. Events queue between frames
// and are taken in at the start of the next one.
class Input {
public:
    void queue(InputEvent event) { queued_.push_back(std::move(event)); }
    void beginFrame();

    bool keyDown(const std::string& key) const { return keysDown_.count(key) > 0; }
    bool keyHeld(const std::string& key) const { return keysHeld_.count(key) > 0; }
    bool pointerDown() const { return pointerDown_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerUp() const { return pointerUp_; }
    Vec2 pointerPosition() const { return pointer_; }
    // This frame's events in order, for the interface event system.
    const std::vector<InputEvent>& events() const { return frame_; }

private:
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> frame_;
    std::set<std::string> keysDown_;
    std::set<std::string> keysHeld_;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    Vec2 pointer_;
};

}  // namespace sb
