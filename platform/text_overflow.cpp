#include "platform/text_overflow.hpp"

#include "platform/object_path.hpp"
#include "platform/shown_texts.hpp"
#include "platform/ui_events.hpp"

#include <cmath>
#include <sstream>

namespace sb {
namespace {

// Rounding to whole pixels may move letters by a unit either way.
constexpr float kSlack = 1;

std::string sizeText(float w, float h) {
    std::ostringstream s;
    s << std::lround(w) << " x " << std::lround(h);
    return s.str();
}

// What shows of LETTERS inside CLIP, a unit in from each side.
Rect visiblePart(const Rect& letters, const Rect& clip) {
    const float left = std::max(letters.cx - letters.w / 2, clip.cx - clip.w / 2) + kSlack;
    const float right = std::min(letters.cx + letters.w / 2, clip.cx + clip.w / 2) - kSlack;
    const float bottom = std::max(letters.cy - letters.h / 2, clip.cy - clip.h / 2) + kSlack;
    const float top = std::min(letters.cy + letters.h / 2, clip.cy + clip.h / 2) - kSlack;
    return {(left + right) / 2, (bottom + top) / 2, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace

std::optional<TextFault> firstTextFault(World& world, TextMeasure& measure) {
    const std::vector<ShownText> texts = shownTexts(world, measure);
    const Rect canvas = canvasRect(world);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ShownText& t = texts[i];
        if (!t.text) continue;
        auto fault = [&](std::string why) { return TextFault{objectPath(*t.object), t.text->text(), std::move(why)}; };
        if (!t.fitted.fits) {
            std::ostringstream why;
            why << "does not fit its box of " << sizeText(t.box.w, t.box.h) << ": its " << t.fitted.lines.size()
                << " line(s) at size " << t.fitted.size << " take " << sizeText(t.fitted.width, t.fitted.height);
            return fault(why.str());
        }
        if (!t.scrolled && !canvas.holds(t.letters, kSlack)) return fault("runs off the screen");
        // Texts set in cells leave blank cells for the digits drawn over them.
        auto compared = [](const ShownText& s) {
            return s.text && s.text->cellWidth <= 0 && !s.covered && s.clip.overlaps(s.letters);
        };
        if (!compared(t)) continue;
        for (std::size_t j = 0; j < i; ++j) {
            const ShownText& earlier = texts[j];
            if (earlier.layer != t.layer || !compared(earlier)) continue;
            if (visiblePart(earlier.letters, earlier.clip).overlaps(visiblePart(t.letters, t.clip)))
                return fault("overlaps " + objectPath(*earlier.object) + " \"" + earlier.text->text() + "\"");
        }
    }
    return std::nullopt;
}

}  // namespace sb
