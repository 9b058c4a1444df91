#pragma once
#include "services/ui_builders.hpp"

#include <string>

namespace sb::ui {

// A text field with its caption above it: the caption's label is "<name>Caption".
// CAPTION_WIDTH, when given, lets a long caption run past a narrow field, from the same left edge.
InputField& field(World& world, Object& parent, const std::string& name, const std::string& caption, Box box,
                  const std::string& placeholder = "", float captionWidth = 0);

// A field for a 6-digit PIN: digits only, six at most, shown as dots.
InputField& pinField(World& world, Object& parent, const std::string& name, const std::string& caption, Box box,
                     const std::string& placeholder);

// A toggle as wide as BOX: its box at the left, TEXT beside it; a press anywhere on the row toggles.
Toggle& toggleRow(World& world, Object& parent, const std::string& name, const std::string& text, Box box,
                  float fontSize = sizes::body);

// A vertical scroll view over BOX with a card background; returns the content object, CONTENT_HEIGHT
// tall and scrolled to the top. Its children are placed from the content's centre like any others.
Object& scrollArea(World& world, Object& parent, const std::string& name, Box box, float contentHeight);

}  // namespace sb::ui
