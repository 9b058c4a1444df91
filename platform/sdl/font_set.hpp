#pragma once
#include "platform/lru_cache.hpp"
#include "platform/sdl/font_finder.hpp"

#include <SDL_ttf.h>

#include <string>

namespace sb {

// The Korean font opened at each pixel size the screen asks for, regular and bold. Sizes
// change with the window, so the least recently used are closed past a bound.
class FontSet {
public:
    // Throws std::runtime_error when no Korean font is installed.
    explicit FontSet(const std::string& family = "");
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The font at PIXEL_SIZE pixels per em; nullptr when the file cannot be opened.
    TTF_Font* get(int pixelSize, bool bold);
    const FontFace& face(bool bold) const { return bold ? bold_ : regular_; }
    // In pixels, at PIXEL_SIZE: how wide TEXT is set (0 when it cannot be), and from the top of
    // one line to the top of the next (PIXEL_SIZE when the font cannot be opened).
    int textWidth(const std::string& text, int pixelSize, bool bold);
    int lineSkip(int pixelSize, bool bold);

private:
    FontFace regular_;
    FontFace bold_;
    LruCache<int, TTF_Font*> fonts_;  // key: pixel size * 2 + bold
};

}  // namespace sb
