#include "resources/pictures/generator/contact_sheet.hpp"

#include <algorithm>
#include <stdexcept>

namespace sb {
namespace {

constexpr int kColumns = 8;
constexpr int kCell = 180;
constexpr int kLabelHeight = 36;
constexpr Uint32 kBackground = 0xFFE8E8E8;  // light grey, so white parts of a picture still show

}  // namespace

Surface contactSheet(const std::map<std::string, Surface>& pictures, TTF_Font* label) {
    const int count = static_cast<int>(pictures.size());
    const int rows = std::max(1, (count + kColumns - 1) / kColumns);
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, kColumns * kCell, rows * (kCell + kLabelHeight), 32,
                                                 SDL_PIXELFORMAT_ARGB8888));
    if (!sheet) throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
    SDL_FillRect(sheet.get(), nullptr, kBackground);
    int i = 0;
    for (const auto& [path, picture] : pictures) {
        const int left = i % kColumns * kCell, top = i / kColumns * (kCell + kLabelHeight);
        ++i;
        // Larger pictures are shrunk to the cell; the pictures themselves are never changed.
        const float fit = std::min({1.0f, (kCell - 8.0f) / picture->w, (kCell - 8.0f) / picture->h});
        const int w = static_cast<int>(picture->w * fit), h = static_cast<int>(picture->h * fit);
        SDL_Rect at{left + (kCell - w) / 2, top + (kCell - h) / 2, w, h};
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(picture.get(), nullptr, sheet.get(), &at);
        const std::string name = path.substr(path.rfind('/') + 1);
        if (Surface text{TTF_RenderUTF8_Blended(label, name.c_str(), SDL_Color{20, 20, 20, 255})}) {
            SDL_Rect under{left + std::max(0, (kCell - text->w) / 2), top + kCell, std::min(text->w, kCell), text->h};
            SDL_Rect part{0, 0, under.w, text->h};
            SDL_BlitSurface(text.get(), &part, sheet.get(), &under);
        }
    }
    return sheet;
}

}  // namespace sb
