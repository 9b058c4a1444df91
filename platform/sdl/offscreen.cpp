#include "platform/sdl/offscreen.hpp"

#include "platform/png_encoder.hpp"
#include "platform/world.hpp"

#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace sb {

OffscreenCanvas::OffscreenCanvas(int width, int height, const std::string& fontFamily) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        std::string why = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error("off-screen canvas " + std::to_string(width) + "x" + std::to_string(height) +
                                 " failed: " + why);
    }
    try {
        canvas_ = std::make_unique<CanvasRenderer>(renderer_, fontFamily, surface_);
    } catch (...) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        throw;
    }
}

OffscreenCanvas::~OffscreenCanvas() {
    canvas_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenCanvas::draw(World& world) {
    canvas_->draw(world);
    // The renderer may batch its commands; flushing carries them out on the surface.
    SDL_RenderFlush(renderer_);
}

PixelImage OffscreenCanvas::pixels() const {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> bgra(
        SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_BGRA32, 0), &SDL_FreeSurface);
    PixelImage image;
    if (!bgra) return image;
    image.width = bgra->w;
    image.height = bgra->h;
    image.opaque = true;
    image.bgra.resize(static_cast<std::size_t>(bgra->w) * bgra->h * 4);
    for (int y = 0; y < bgra->h; ++y)
        std::memcpy(&image.bgra[static_cast<std::size_t>(y) * bgra->w * 4],
                    static_cast<const std::uint8_t*>(bgra->pixels) + static_cast<std::size_t>(y) * bgra->pitch,
                    static_cast<std::size_t>(bgra->w) * 4);
    return image;
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file, std::string* why) const {
    const PixelImage drawn = pixels();
    if (drawn.bgra.empty()) {
        if (why) *why = SDL_GetError();
        return false;
    }
    auto bytes = encodePng(drawn, why);
    if (!bytes) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out.write(bytes->data(), static_cast<std::streamsize>(bytes->size())) && out.flush()) return true;
    if (why) *why = "cannot write " + file.string();
    return false;
}

bool renderToPng(World& world, const std::filesystem::path& file, int width, int height, const std::string& fontFamily) {
    try {
        OffscreenCanvas canvas(width, height, fontFamily);
        canvas.draw(world);
        std::string why;
        if (canvas.savePng(file, &why)) return true;
        world.log().line("screenshot " + file.string() + " not saved: " + why);
    } catch (const std::exception& e) {
        world.log().line(std::string("screenshot not drawn: ") + e.what());
    }
    return false;
}

}  // namespace sb
