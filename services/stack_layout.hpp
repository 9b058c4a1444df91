#pragma once
#include "platform/behaviour.hpp"

#include <string>
#include <vector>

namespace sb {

class Text;
class TextMeasure;

namespace ui {

// How tall a label of FONT_SIZE must be to show TEXT wrapped in WIDTH: with MEASURE, the lines the
// backend will set, each a line's spacing tall, so a short heading takes exactly one line; without
// one, an estimate that errs on the tall side (a Hangul syllable nearly as wide as the font size,
// other letters about half, slack for words that wrap early), so no line is cut.
float wrappedHeight(TextMeasure* measure, const std::string& text, float fontSize, float width, bool bold = false);

// How tall TEXT must be to show wrapped in WIDTH at the text size the person chose (a heading at
// its own, larger size), as the world's backend sets text.
float shownHeight(World& world, const Text& text, float width);

// The height TEXT needs in WIDTH at the text size the person chose, for layouts that ask every
// frame: worked out again only when the text, its size, the width or the world's measure change.
class LabelHeight {
public:
    float of(World& world, const Text& text, float width);

private:
    std::string text_;
    float size_ = 0, width_ = 0;
    bool bold_ = false;
    TextMeasure* measure_ = nullptr;
    float height_ = -1;
};

}  // namespace ui

// Stacks the shown children of its object top to bottom, each at its own height, and makes the
// object as tall as they are, so rows spawned into a scroll view's content line up and scroll.
// A heading (a label marked as one) has more room above it than SPACING, and less below.
class StackLayout : public Behaviour {
public:
    static constexpr float kAboveHeading = 1.5f;
    static constexpr float kBelowHeading = 0.4f;

    float spacing = 24;
    float padding = 24;
    // Children that are labels first grow to the height their wrapped text needs.
    bool fitText = false;

    void update() override;
    // Lays the children out now, as the next frame would.
    void arrange();

    // The room between two children stacked one under the other.
    float gapBetween(const Object& above, const Object& below) const;

private:
    std::vector<ui::LabelHeight> heights_;  // of each child that is a label, by its place
};

}  // namespace sb
