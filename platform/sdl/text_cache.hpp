#pragma once
#include "platform/lru_cache.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/widgets.hpp"

#include <SDL.h>

#include <cstdint>
#include <string>

namespace sb {

// What a rendered text depends on. The colour is rendered in (tinting when drawing is the
// software renderer's slow path); the opacity is applied when drawing, so a fade costs no renders.
struct TextKey {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0: no wrapping
    Align align = Align::Center;
    std::uint32_t rgb = 0;  // 0xRRGGBB
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const;
};

// A rendered text as a texture, or, for drawing straight onto a software surface, as a surface.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;
    int width = 0;
    int height = 0;
    int copies = 0;  // of the surface so far
    bool empty() const { return !texture && !surface; }
};

// Rendered texts, laid out line by line, the least recently used freed past a byte budget.
class TextCache {
public:
    // AS_SURFACES: texts are kept as surfaces; a texture is made only when one is asked for.
    TextCache(SDL_Renderer* renderer, FontSet& fonts, bool asSurfaces = false, std::size_t byteBudget = 48u << 20);
    TextTexture& get(const TextKey& key);
    // The texture of T, got from here; made now when T was kept as a surface. nullptr on failure.
    SDL_Texture* texture(TextTexture& t);
    // The surface of T to be copied once more; nullptr when T has none.
    SDL_Surface* surfaceToCopy(TextTexture& t);

private:
    TextTexture render(const TextKey& key);
    SDL_Renderer* renderer_;
    FontSet& fonts_;
    bool asSurfaces_;
    LruCache<TextKey, TextTexture, TextKeyHash> cache_;
};

}  // namespace sb
