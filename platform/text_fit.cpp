#include "platform/text_fit.hpp"

#include "platform/text_layout.hpp"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

// Half a unit of slack: sizes and widths are rounded to whole pixels when drawn.
constexpr float kSlack = 0.5f;

std::size_t wordCount(std::string_view text) {
    std::size_t words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool space = c == ' ' || c == '\n';
        if (!space && !inWord) ++words;
        inWord = !space;
    }
    return words;
}

FittedText setAt(std::string_view text, float size, bool bold, Vec2 box, TextMeasure& measure) {
    FittedText f;
    f.size = size;
    f.lines = wrapLines(text, box.x, [&](std::string_view s) { return measure.textWidth(std::string(s), size, bold); });
    for (const std::string& line : f.lines) f.width = std::max(f.width, measure.textWidth(line, size, bold));
    f.height = static_cast<float>(f.lines.size() - 1) * measure.lineSkip(size, bold) + size;
    f.fits = (box.x <= 0 || f.width <= box.x + kSlack) && (box.y <= 0 || f.height <= box.y + kSlack);
    std::size_t setWords = 0;
    for (const std::string& line : f.lines) setWords += wordCount(line);
    f.breaksWord = setWords > wordCount(text);
    return f;
}

}  // namespace

float grownSize(float size, float scale) {
    if (scale <= 1 || size >= kGrowthCeiling) return size;
    return std::min(size * scale, kGrowthCeiling);
}

FittedText fitText(std::string_view text, float base, float grown, bool bold, Vec2 box, TextMeasure& measure) {
    FittedText low = setAt(text, base, bold, box, measure);
    if (grown <= base || !low.fits) return low;
    // Growing must not break a word that the built size keeps whole.
    auto good = [&](const FittedText& f) { return f.fits && (!f.breaksWord || low.breaksWord); };
    FittedText best = setAt(text, grown, bold, box, measure);
    if (good(best)) return best;
    // Whole units between a size that fits and one that does not.
    float lo = base, hi = grown;
    while (hi - lo > 1) {
        const float mid = std::floor((lo + hi) / 2);
        if (mid <= lo) break;
        FittedText tried = setAt(text, mid, bold, box, measure);
        if (good(tried)) {
            lo = mid;
            low = std::move(tried);
        } else {
            hi = mid;
        }
    }
    return low;
}

}  // namespace sb
