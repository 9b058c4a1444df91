#include "platform/sdl/event_translator.hpp"

namespace sb {

std::string keyName(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "Escape";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "Return";
    default: break;
    }
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    return SDL_GetKeyName(key);
}

EventTranslator::EventTranslator(int windowWidth, int windowHeight) { setWindowSize(windowWidth, windowHeight); }

void EventTranslator::setWindowSize(int width, int height) {
    width_ = width;
    height_ = height;
    mapping_ = CanvasMapping::fit(static_cast<float>(width), static_cast<float>(height), canvas_);
}

void EventTranslator::setCanvasSize(Vec2 canvas) {
    canvas_ = canvas;
    setWindowSize(width_, height_);
}

InputEvent EventTranslator::pointer(InputEvent::Kind kind, float x, float y) const {
    return InputEvent{kind, mapping_.toCanvas({x, y}), "", 0};
}

std::vector<InputEvent> EventTranslator::translate(const SDL_Event& e) {
    using K = InputEvent::Kind;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) return {};
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (down == mouseDown_) return {};
        mouseDown_ = down;
        return {pointer(down ? K::PointerDown : K::PointerUp, static_cast<float>(e.button.x), static_cast<float>(e.button.y))};
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return {};
        return {pointer(K::PointerMove, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        float x = e.tfinger.x * width_, y = e.tfinger.y * height_;
        if (e.type == SDL_FINGERDOWN) {
            if (finger_ || mouseDown_) return {};
            finger_ = e.tfinger.fingerId;
            return {pointer(K::PointerDown, x, y)};
        }
        if (finger_ != e.tfinger.fingerId) return {};
        if (e.type == SDL_FINGERMOTION) return {pointer(K::PointerMove, x, y)};
        finger_.reset();
        return {pointer(K::PointerUp, x, y)};
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return {};
        float steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
        InputEvent scroll = pointer(K::Scroll, static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY));
        scroll.amount = steps;
        return {scroll};
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return {InputEvent{e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp, {}, keyName(e.key.keysym.sym), 0}};
    case SDL_TEXTINPUT: return {InputEvent{K::TextInput, {}, e.text.text, 0}};
    case SDL_TEXTEDITING: return {InputEvent{K::TextEditing, {}, e.edit.text, 0}};
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) setWindowSize(e.window.data1, e.window.data2);
        return {};
    default: return {};
    }
}

}  // namespace sb
