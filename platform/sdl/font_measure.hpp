#pragma once
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/sdl_libraries.hpp"
#include "platform/text_fit.hpp"

#include <string>

namespace sb {

// Text measured in the app's Korean font at the reference canvas's own scale (a pixel a unit),
// so pages can size themselves to their text before they are drawn, whatever the window's size.
class FontMeasure : public TextMeasure {
public:
    // Throws std::runtime_error when no Korean font is installed.
    explicit FontMeasure(const std::string& fontFamily = "") : fonts_(fontFamily) {}
    float textWidth(const std::string& text, float size, bool bold) override;
    float lineSkip(float size, bool bold) override;

private:
    SdlLibraries libraries_;  // first in, last out: fonts close before the library stops
    FontSet fonts_;
};

}  // namespace sb
