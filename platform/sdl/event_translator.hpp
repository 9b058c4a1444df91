#pragma once
#include "platform/input.hpp"
#include "platform/sdl/canvas_mapping.hpp"

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

namespace sb {

// The engine's name for a key: "Escape" (also the Android back key), "Backspace",
// "Return", letters "A".."Z", else SDL's own name.
std::string keyName(SDL_Keycode key);

// Turns SDL events into the engine's input events in canvas coordinates. Mouse and touch
// are one pointer: the first finger down leads until it lifts, other fingers are ignored,
// and the mouse events SDL makes up from touches are dropped.
class EventTranslator {
public:
    // The window's size in the units of its mouse coordinates (points, not pixels).
    EventTranslator(int windowWidth, int windowHeight);
    void setWindowSize(int width, int height);
    // The canvas the window shows (the world's canvas size).
    void setCanvasSize(Vec2 canvas);
    const CanvasMapping& mapping() const { return mapping_; }

    // The input events for one SDL event; none for events that are not input. A window
    // resize event updates the mapping.
    std::vector<InputEvent> translate(const SDL_Event& e);

private:
    InputEvent pointer(InputEvent::Kind kind, float x, float y) const;

    int width_, height_;
    Vec2 canvas_{kCanvasWidth, kCanvasHeight};
    CanvasMapping mapping_;
    std::optional<SDL_FingerID> finger_;
    bool mouseDown_ = false;
};

}  // namespace sb
