#include "platform/sdl/font_set.hpp"

namespace sb {

namespace {
constexpr std::size_t kOpenFonts = 24;
}

FontSet::FontSet(const std::string& family)
    : regular_(findKoreanFont(family, false)),
      bold_(findKoreanFont(regular_.family, true)),
      fonts_(kOpenFonts, [](TTF_Font*& f) {
          if (f) TTF_CloseFont(f);
      }) {}

TTF_Font* FontSet::get(int pixelSize, bool bold) {
    int key = pixelSize * 2 + (bold ? 1 : 0);
    if (TTF_Font** found = fonts_.find(key)) return *found;
    const FontFace& f = face(bold);
    TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
    // A family without a bold face is emboldened by the library instead.
    if (font && bold && !f.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return fonts_.insert(key, font, 1);
}

int FontSet::textWidth(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* font = pixelSize >= 1 && !text.empty() ? get(pixelSize, bold) : nullptr;
    int w = 0, h = 0;
    return font && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

int FontSet::lineSkip(int pixelSize, bool bold) {
    TTF_Font* font = pixelSize >= 1 ? get(pixelSize, bold) : nullptr;
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

}  // namespace sb
