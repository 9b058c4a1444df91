#include "platform/sdl/text_cache.hpp"

#include "platform/text_layout.hpp"

#include <algorithm>
#include <memory>

namespace sb {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

SDL_Texture* blendedTexture(SDL_Renderer* renderer, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

std::size_t TextKeyHash::operator()(const TextKey& k) const {
    std::size_t h = std::hash<std::string>()(k.text);
    for (int part : {k.pixelSize, k.wrapWidth, static_cast<int>(k.bold), static_cast<int>(k.align), static_cast<int>(k.rgb)})
        h = h * 1000003u ^ std::hash<int>()(part);
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, bool asSurfaces, std::size_t byteBudget)
    : renderer_(renderer), fonts_(fonts), asSurfaces_(asSurfaces), cache_(byteBudget, [](TextTexture& t) {
          if (t.texture) SDL_DestroyTexture(t.texture);
          if (t.surface) SDL_FreeSurface(t.surface);
      }) {}

TextTexture& TextCache::get(const TextKey& key) {
    if (TextTexture* found = cache_.find(key)) return *found;
    TextTexture made = render(key);
    // Whole pixels: a texture's size, and more than an encoded surface needs, which makes up for
    // the few surfaces given a texture as well.
    std::size_t bytes = static_cast<std::size_t>(made.width) * made.height * 4 + key.text.size() + 64;
    return cache_.insert(key, made, bytes);
}

// A text shown again is run-length encoded, so its copies skip the clear runs around the letters:
// encoding costs more than one copy saves, so a text shown only once is never encoded.
SDL_Surface* TextCache::surfaceToCopy(TextTexture& t) {
    if (t.surface && ++t.copies == 2) SDL_SetSurfaceRLE(t.surface, 1);
    return t.surface;
}

SDL_Texture* TextCache::texture(TextTexture& t) {
    if (!t.texture && t.surface) t.texture = blendedTexture(renderer_, t.surface);
    return t.texture;
}

TextTexture TextCache::render(const TextKey& key) {
    TTF_Font* font = fonts_.get(key.pixelSize, key.bold);
    if (!font || key.text.empty()) return {};
    auto measure = [font](std::string_view s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
        return static_cast<float>(w);
    };
    std::vector<std::string> lines = wrapLines(key.text, static_cast<float>(key.wrapWidth), measure);
    const SDL_Color ink{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8), static_cast<Uint8>(key.rgb), 255};
    std::vector<Surface> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        rendered.emplace_back(line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), ink));
        if (rendered.back()) width = std::max(width, rendered.back()->w);
    }
    int skip = TTF_FontLineSkip(font);
    int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    if (width == 0 || height <= 0) return {};
    Surface block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return {};
    SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, ink.r, ink.g, ink.b, 0));
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* line = rendered[i].get();
        if (!line) continue;
        int x = key.align == Align::Left ? 0 : key.align == Align::Right ? width - line->w : (width - line->w) / 2;
        SDL_Rect at{x, static_cast<int>(i) * skip, line->w, line->h};
        // Copy the coverage as it is; blending onto the clear block would thin the edges.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, block.get(), &at);
    }
    TextTexture t;
    if (asSurfaces_) {
        SDL_SetSurfaceBlendMode(block.get(), SDL_BLENDMODE_BLEND);
        t.surface = block.release();
    } else if (!(t.texture = blendedTexture(renderer_, block.get()))) {
        return {};
    }
    t.width = width;
    t.height = height;
    return t;
}

}  // namespace sb
