#pragma once
#include "platform/geometry.hpp"
#include "platform/lru_cache.hpp"
#include "platform/pictures.hpp"
#include "platform/sdl/canvas_mapping.hpp"
#include "platform/sdl/direct_surface.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/sdl_libraries.hpp"
#include "platform/sdl/text_cache.hpp"
#include "platform/text_fit.hpp"
#include "platform/widgets.hpp"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace sb {

struct TextStyle {
    float size = 56;
    Color color{0.13f, 0.13f, 0.13f, 1};
    Align align = Align::Center;
    bool bold = false;
};

// Drawing on one SDL renderer in the terms of the tree: world units (y up from the canvas
// centre), angles in degrees counter-clockwise. It fits the canvas to the output, keeps the
// clip stack and caches pictures and rendered texts.
class Painter : public TextMeasure {
public:
    // Throws std::runtime_error when no Korean font is installed. SURFACE, when given, is the
    // one a software RENDERER draws on; opaque fills and plain texts then go into it directly.
    explicit Painter(SDL_Renderer* renderer, const std::string& fontFamily = "", SDL_Surface* surface = nullptr);
    ~Painter() override;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Fits a canvas of CANVAS units to the output as it is now, clears it and clips to it.
    // COVERED: something opaque will cover the whole canvas, so only the bars need clearing.
    void begin(Vec2 canvas, bool covered = false);
    void end();
    const CanvasMapping& mapping() const { return mapping_; }

    void fill(const Rect& r, Color c, float cornerRadius = 0, float degrees = 0, Vec2 pivot = {});
    // A box in INSIDE with a border of THICKNESS in BORDER.
    void box(const Rect& r, Color border, Color inside, float thickness, float cornerRadius);
    void disc(Vec2 centre, float radius, Color c);
    // A thick line with round ends.
    void line(Vec2 a, Vec2 b, float thickness, Color c);
    void triangle(Vec2 a, Vec2 b, Vec2 c, Color colour);
    // The picture at PATH among PICTURES stretched over R, keeping the share FILL of it from the
    // left. Its texture is made from the pixels PICTURES decoded, once. False when there is none.
    bool picture(Pictures& pictures, const std::string& path, const Rect& r, float fill, Color c, float degrees,
                 Vec2 pivot, bool flipX, bool flipY);
    // Pixels that change while shown (a drawing's paper), stretched over R. The texture of ID is
    // made on first use and refilled only when REVISION has moved on; one not drawn in a frame
    // is let go at its end.
    void livePixels(std::uint64_t id, std::uint64_t revision, const PixelImage& image, const Rect& r);
    // Whether the picture at PATH already has its texture, so drawing it needs no decode.
    bool hasPicture(const Pictures& pictures, const std::string& path);
    // The picture's size in pixels (made into a texture first); zero when there is none.
    std::pair<int, int> pictureSize(Pictures& pictures, const std::string& path);
    // TEXT in RECT, centred vertically and placed across by the style's alignment; wrapped
    // to the rect's width when WRAP. SCALE enlarges it about the rect's centre, DEGREES turns
    // it. Returns the width of the widest line, in canvas units before scaling.
    float text(const std::string& text, const Rect& rect, const TextStyle& style, bool wrap, Vec2 scale = {1, 1},
               float degrees = 0);
    float textWidth(const std::string& text, float size, bool bold = false) override;
    float lineSkip(float size, bool bold = false) override;
    float lineHeight(float size, bool bold = false);

    // Narrows the clip to R as well; false when nothing of R can show. Each push needs a pop.
    bool pushClip(const Rect& r);
    void popClip();

private:
    struct Picture {
        SDL_Texture* texture = nullptr;  // nullptr: there is no such picture
        int width = 0, height = 0;
        bool opaque = false;  // no see-through pixels: drawn without blending when fully shown
    };
    // The texture of the picture at PATH, made on first use.
    Picture& texture(Pictures& pictures, const std::string& path);

    // A picture path among the pictures of one world; with a size, its copy stretched to that size.
    struct PictureKey {
        std::uint64_t owner;
        std::string path;
        int width = 0, height = 0;
        bool operator==(const PictureKey&) const = default;
    };
    struct PictureKeyHash {
        std::size_t operator()(const PictureKey& k) const {
            return std::hash<std::string>()(k.path) ^ k.owner ^ (static_cast<std::size_t>(k.width) << 20 | k.height);
        }
    };
    // The texture of the picture at KEY's path stretched once to KEY's size, so that a software
    // renderer copies it as it is at every draw instead of stretching it again; null when it cannot.
    SDL_Texture* stretched(const PictureKey& key, SDL_Texture* original);
    Picture load(const PixelImage* pixels);
    SDL_FRect pixels(const Rect& r) const;
    SDL_FPoint pixel(Vec2 p) const;
    int pixelSize(float size) const;
    void applyClip();
    const SDL_Rect* clip() const { return clips_.empty() ? nullptr : &clips_.back(); }
    // An opaque rectangle in whole pixels, inside the clip.
    void solid(const SDL_Rect& r, SDL_Color c);
    SDL_Texture* cornerDisc(int radius, SDL_Color c);
    void nineSlice(const SDL_FRect& r, SDL_Color c, float radius, float degrees, SDL_FPoint pivot);

    SdlLibraries libraries_;  // first in, last out: fonts close before the library stops
    SDL_Renderer* renderer_;
    DirectSurface direct_;
    FontSet fonts_;
    TextCache texts_;
    LruCache<PictureKey, Picture, PictureKeyHash> pictures_;
    LruCache<std::uint64_t, SDL_Texture*> corners_;  // smooth discs by radius in pixels and colour
    SDL_Texture* disc_ = nullptr;  // a large one, stretched over the corners of turned shapes
    CanvasMapping mapping_;
    std::vector<SDL_Rect> clips_;
    struct Live {
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        int width = 0, height = 0;
        bool drawn = false;
    };
    std::unordered_map<std::uint64_t, Live> live_;
    void dropLive(bool all);
};

}  // namespace sb
