#pragma once
#include "resources/pictures/generator/picture_drawing.hpp"

#include <map>
#include <string>

namespace sb {

// Every picture of PICTURES (by path) at its own size in a grid, each named beneath by the
// last part of its path in LABEL's font, for authors to look over in one view.
Surface contactSheet(const std::map<std::string, Surface>& pictures, TTF_Font* label);

}  // namespace sb
