#pragma once
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/lru_cache.hpp"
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

struct TextTexture {
    SDL_Texture* texture = nullptr;  // nullptr: nothing to show
    int width = 0;
    int height = 0;
};

// Rendered texts, laid out line by line, the least recently used freed past a byte budget.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontSet& fonts, std::size_t byteBudget = 48u << 20);
    const TextTexture& get(const TextKey& key);

private:
    TextTexture render(const TextKey& key);
    SDL_Renderer* renderer_;
    FontSet& fonts_;
    LruCache<TextKey, TextTexture, TextKeyHash> cache_;
};

}  // namespace sb
