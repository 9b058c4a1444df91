#include "platform/sdl/font_measure.hpp"

#include <cmath>

namespace sb {

float FontMeasure::textWidth(const std::string& text, float size, bool bold) {
    return static_cast<float>(fonts_.textWidth(text, static_cast<int>(std::lround(size)), bold));
}

float FontMeasure::lineSkip(float size, bool bold) {
    return static_cast<float>(fonts_.lineSkip(static_cast<int>(std::lround(size)), bold));
}

}  // namespace sb
