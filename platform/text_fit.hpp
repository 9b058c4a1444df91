#pragma once
#include "platform/geometry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace sb {

// Widths and line spacing of set text in canvas units, as the backend's font gives them.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float textWidth(const std::string& text, float size, bool bold) = 0;
    // From the top of one line to the top of the next.
    virtual float lineSkip(float size, bool bold) = 0;
};

// Texts this large or larger are display texts (titles, board numbers) and keep their size;
// reading texts grow with the text scale up to it.
inline constexpr float kGrowthCeiling = 88;

// The size a text built at SIZE is set at when reading texts grow by SCALE.
float grownSize(float size, float scale);

// A text as it is set in its box.
struct FittedText {
    float size = 0;
    std::vector<std::string> lines;
    float width = 0;   // of the widest line
    float height = 0;  // of the letters: the lines' spacing and one em for the last line
    bool fits = false;
    bool breaksWord = false;  // a word too wide for a line is broken across lines
};

// TEXT set in a box of BOX (a width of 0 sets it on one line, a height of 0 sets no limit),
// wrapped to the width: at GROWN if it fits, else at the largest size down to BASE that fits,
// never smaller; at BASE, not fitting, when even that is too large. A grown size that would
// break a word the built size keeps whole does not count as fitting.
FittedText fitText(std::string_view text, float base, float grown, bool bold, Vec2 box, TextMeasure& measure);

}  // namespace sb
