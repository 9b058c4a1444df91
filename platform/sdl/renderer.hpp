#pragma once
#include "platform/geometry.hpp"
#include "platform/sdl/canvas_mapping.hpp"
#include "platform/sdl/painter.hpp"

#include <SDL.h>

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace sb {

class World;
class Object;
class Dropdown;
class Image;
class Text;

// Draws the widget tree of a world onto an SDL renderer of any output size: the reference
// canvas scaled to fit, with bars on the long sides. Draw order is the tree's, depth first;
// an open dropdown's options come last, on top of everything.
class CanvasRenderer {
public:
    // Throws std::runtime_error when no Korean font is installed. SURFACE: see Painter.
    explicit CanvasRenderer(SDL_Renderer* renderer, const std::string& fontFamily = "", SDL_Surface* surface = nullptr);

    // Draws everything; the caller presents.
    void draw(World& world);
    // Where the canvas sat in the output at the last draw.
    const CanvasMapping& mapping() const { return painter_.mapping(); }
    // Text measured as it is drawn here, for checking how texts fit.
    TextMeasure& measure() { return painter_; }
    // The focused input field seen in the last draw, in world units.
    const std::optional<Rect>& focusedField() const { return focused_; }

private:
    void drawObject(World& world, Object& o);
    void drawImage(World& world, Object& o, const Image* img);
    // IMG of O over R (world units), turned by DEGREES; SCALE's signs flip it, its size rounds corners.
    void drawImageAt(World& world, Object& o, const Image* img, const Rect& r, float degrees, Vec3 scale);
    // A 3-D part of the tree under ROOT, as the main camera shows it: the farthest first.
    void drawWorldSpace(World& world, Object& root);
    // The pictures of shown images under O that have no texture yet.
    void collectPictures(World& world, const Object& o, std::vector<std::string>& out);
    // A text set in cells, each character drawn centred in its own cell; turning is not applied.
    void drawCells(const Text& t, const Rect& r, Vec2 scale);
    // The size T is drawn at: grown with the world's text scale as far as its box has room.
    float shownSize(const Object& o, const Text& t);
    // The size T is set at growing no further than GROWN, kept for the next frames.
    float fittedSize(const Object& o, const Text& t, float grown);

    struct FitKey {
        std::string text;
        float size, grown;
        bool bold;
        Vec2 box;
        float scale;
        bool operator==(const FitKey&) const = default;
    };
    struct FitKeyHash {
        std::size_t operator()(const FitKey& k) const;
    };

    Painter painter_;
    std::vector<const Dropdown*> open_;
    std::optional<Rect> focused_;
    std::set<std::string> reported_;  // missing pictures already written to the log
    std::unordered_map<FitKey, float, FitKeyHash> fitted_;
    struct Seen {
        float depth;
        Object* object;
    };
    std::vector<Seen> seen_;  // reused from frame to frame
};

}  // namespace sb
