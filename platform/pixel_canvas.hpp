#pragma once
#include "platform/component.hpp"
#include "platform/geometry.hpp"
#include "platform/pixel_image.hpp"
#include "platform/widgets.hpp"

#include <cstdint>
#include <vector>

namespace sb {

// Pixels a behaviour paints on, shown stretched over its object's rectangle (a drawing page's
// paper). Whoever changes the pixels calls changed(), so the backend uploads them again.
class PixelCanvas : public Component {
public:
    PixelCanvas();
    // Sets the size and fills every pixel with PAPER.
    void reset(int width, int height, Color paper);
    void fill(Color c);
    const PixelImage& image() const { return image_; }
    PixelImage& pixels() { return image_; }
    void changed() { ++revision_; }
    // Unique in the process, and bumped by each change: what a drawing cache keys on.
    std::uint64_t id() const { return id_; }
    std::uint64_t revision() const { return revision_; }

private:
    PixelImage image_;
    std::uint64_t id_;
    std::uint64_t revision_ = 0;
};

// Catches a finger or mouse drawn across its object: each event gets the pointer's place in
// the object's own pixels-of-the-reference-canvas, (0, 0) at its top left, y down. A drag that
// begins on it belongs to it until the pointer comes up, wherever the pointer wanders.
class DragArea : public Component {
public:
    Event<Vec2> onDragStart;
    Event<Vec2> onDragMove;
    Event<Vec2> onDragEnd;
    bool interactable = true;
    bool takes() const;
};

}  // namespace sb
