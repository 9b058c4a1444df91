#include "support/test_pictures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace sb::test {

void writePng(const std::filesystem::path& file, int width, int height,
              const std::function<std::uint32_t(int x, int y)>& pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x] = pixel(x, y);
    std::filesystem::create_directories(file.parent_path());
    const int saved = IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    if (saved != 0) throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace sb::test
