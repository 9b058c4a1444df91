#include "platform/input.hpp"

namespace sb {

void Input::beginFrame() {
    frame_ = std::move(queued_);
    queued_.clear();
    keysDown_.clear();
    pointerDown_ = pointerUp_ = false;
    for (const auto& e : frame_) {
        switch (e.kind) {
        case InputEvent::Kind::KeyDown:
            // A held key repeats KeyDown events; only the first counts as going down.
            if (keysHeld_.insert(e.key).second) keysDown_.insert(e.key);
            break;
        case InputEvent::Kind::KeyUp: keysHeld_.erase(e.key); break;
        case InputEvent::Kind::PointerDown:
            pointerDown_ = pointerHeld_ = true;
            pointer_ = e.position;
            break;
        case InputEvent::Kind::PointerMove: pointer_ = e.position; break;
        case InputEvent::Kind::PointerUp:
            pointerUp_ = true;
            pointerHeld_ = false;
            pointer_ = e.position;
            break;
        default: break;
        }
    }
}

}  // namespace sb
