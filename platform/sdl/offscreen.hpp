#pragma once
#include "platform/pixel_image.hpp"
#include "platform/sdl/renderer.hpp"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace sb {

class World;

// A canvas in memory drawn by the software renderer: no window and no video driver, so it
// works on a machine without a display (screenshots, tests, benchmarks).
class OffscreenCanvas {
public:
    // Throws std::runtime_error when the surface cannot be made or no Korean font is installed.
    OffscreenCanvas(int width, int height, const std::string& fontFamily = "");
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    void draw(World& world);
    // What the last draw left on the canvas; empty when it cannot be read.
    PixelImage pixels() const;
    // False when it cannot be written; WHY, when given, then says what went wrong.
    bool savePng(const std::filesystem::path& file, std::string* why = nullptr) const;
    const CanvasRenderer& renderer() const { return *canvas_; }
    // Text measured as this canvas draws it.
    TextMeasure& measure() { return canvas_->measure(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<CanvasRenderer> canvas_;
};

// Draws WORLD as it stands into a WIDTH × HEIGHT picture saved as a PNG at FILE. On failure
// writes the reason to the world's debug log and returns false.
bool renderToPng(World& world, const std::filesystem::path& file, int width = 1080, int height = 1920,
                 const std::string& fontFamily = "");

}  // namespace sb
