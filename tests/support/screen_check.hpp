#pragma once
#include "platform/pixel_image.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/world.hpp"

#include <string>

namespace sb::test {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// The contrast ratio of two colours as the accessibility guidelines define it, 1 to 21.
double contrastRatio(Rgb a, Rgb b);

// The contrast of the letters drawn in AREA (canvas units, y up) of PICTURE: their ground is the
// commonest colour there, their ink the commonest of the colours that stand out from it; 1 when
// nothing stands out.
double drawnContrast(const PixelImage& picture, const Rect& area);

// Draws a world as it stands at 1080 x 1920 and judges what it shows as a person would read it.
class ScreenCheck {
public:
    // Empty when every text fits its box at the world's text size (after wrapping and shrinking),
    // stays on the screen and clear of other texts; otherwise the first text that does not, by its
    // path and why.
    std::string overflow(World& world);
    // Empty when every text and every input field's or list's caption on top (no popup over it)
    // reads at MIN_RATIO or more on the ground it is drawn on; otherwise the first that does not.
    std::string lowContrast(World& world, double minRatio);
    // Draws WORLD and keeps the picture for lowContrast.
    const PixelImage& draw(World& world);
    // Saves what WORLD shows now as a PNG in a fresh folder, to look at a screen that failed; its path.
    std::string keepPicture(World& world, const std::string& label);

private:
    OffscreenCanvas canvas_{1080, 1920};
    PixelImage drawn_;
};

}  // namespace sb::test
