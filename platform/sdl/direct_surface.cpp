#include "platform/sdl/direct_surface.hpp"

#include <algorithm>
#include <cwchar>

namespace sb {

namespace {

// The C library's wide-character fill stores whole lines at a time, about twice as fast here as
// a loop of vector stores; it serves wherever a wide character is a pixel's size.
void fillRow(Uint32* row, int count, Uint32 pixel) {
    if constexpr (sizeof(wchar_t) == sizeof(Uint32))
        std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(pixel), count);
    else
        std::fill_n(row, count, pixel);
}

}  // namespace

DirectSurface::DirectSurface(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer),
      surface_(surface && surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface) ? surface : nullptr) {}

void DirectSurface::flush() { SDL_RenderFlush(renderer_); }

bool DirectSurface::fill(const SDL_Rect& r, const SDL_Rect* clip, SDL_Color c) {
    if (!surface_) return false;
    const SDL_Rect whole{0, 0, surface_->w, surface_->h};
    SDL_Rect shown, area;
    if (!SDL_IntersectRect(&r, &whole, &shown)) return true;
    if (!clip) area = shown;
    else if (!SDL_IntersectRect(&shown, clip, &area)) return true;
    flush();
    const Uint32 pixel = SDL_MapRGBA(surface_->format, c.r, c.g, c.b, 255);
    auto* row = static_cast<Uint8*>(surface_->pixels) + area.y * surface_->pitch + area.x * 4;
    for (int y = 0; y < area.h; ++y, row += surface_->pitch) fillRow(reinterpret_cast<Uint32*>(row), area.w, pixel);
    return true;
}

bool DirectSurface::copy(SDL_Surface* src, SDL_Point at, const SDL_Rect* clip) {
    if (!surface_ || !src) return false;
    flush();
    // The renderer sets the surface's clip again before its next draw; it is put back all the same.
    SDL_Rect kept;
    SDL_GetClipRect(surface_, &kept);
    SDL_SetClipRect(surface_, clip);
    SDL_Rect to{at.x, at.y, 0, 0};
    bool drawn = SDL_BlitSurface(src, nullptr, surface_, &to) == 0;
    SDL_SetClipRect(surface_, &kept);
    return drawn;
}

}  // namespace sb
