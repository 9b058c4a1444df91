#pragma once
#include <SDL.h>

namespace sb {

// Drawing straight into the surface a software renderer draws on, where SDL's own way is slow:
// its fills use stores that bypass the cache, several times slower than the C library's fill on a
// surface that fits in it, and its texture copies blend every pixel, even the clear ones around
// letters, where a run-length encoded surface skips them.
class DirectSurface {
public:
    // SURFACE must be the one RENDERER draws on, or nullptr: then nothing is drawn here.
    DirectSurface(SDL_Renderer* renderer, SDL_Surface* surface);
    bool usable() const { return surface_ != nullptr; }

    // Each draws cut to CLIP when given, and is false when it cannot draw here; the caller then
    // asks the renderer. Fills R with the opaque colour C.
    bool fill(const SDL_Rect& r, const SDL_Rect* clip, SDL_Color c);
    // Copies SRC, as its blend mode says, with its top-left corner at AT.
    bool copy(SDL_Surface* src, SDL_Point at, const SDL_Rect* clip);

private:
    // Carries out what the renderer still holds: it was asked for earlier, so it lies underneath.
    void flush();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
};

}  // namespace sb
