#pragma once
#include "platform/text_fit.hpp"
#include "platform/world.hpp"

#include <optional>
#include <string>

namespace sb {

// A text that does not show whole as the screen stands.
struct TextFault {
    std::string path;  // of its object, from the root
    std::string text;
    std::string why;
};

// The first text, in draw order, that does not fit its box at the world's text scale after
// wrapping and shrinking, whose letters run off the screen, or whose letters overlap those of
// a text drawn before it on the same layer (texts under a popup's backdrop are not compared
// with the popup's; letters an opaque panel hides and texts set in cells, whose blank cells hold
// the place of other texts, are not compared). None when every text shows whole.
std::optional<TextFault> firstTextFault(World& world, TextMeasure& measure);

}  // namespace sb
