#include "platform/sdl/sdl_libraries.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace sb {

SdlLibraries::SdlLibraries() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("글자 그리기(SDL_ttf)를 시작할 수 없습니다: ") + TTF_GetError());
    // Loaders that fail here load on first use instead; a missing picture is reported where it is drawn.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlLibraries::~SdlLibraries() { TTF_Quit(); }

}  // namespace sb
