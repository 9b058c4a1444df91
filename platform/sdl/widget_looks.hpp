#pragma once
#include "platform/appearance.hpp"
#include "platform/geometry.hpp"
#include "platform/line_chart.hpp"
#include "platform/sdl/painter.hpp"
#include "platform/widgets.hpp"

namespace sb {

// How the backend draws the parts of widgets that scenes do not build from images and
// labels: large, high-contrast controls that older eyes find easily. R is the widget's
// rectangle in world units; HAS_BACKGROUND says its object draws its own image beneath; LOOK
// gives the strong colours of the high-contrast appearance and the text scale.
void drawToggle(Painter& painter, const Toggle& toggle, const Rect& r, const Appearance& look);
void drawDropdown(Painter& painter, const Dropdown& dropdown, const Rect& r, bool hasBackground, const Appearance& look);
// The open option list, drawn after everything else so it lies on top.
void drawDropdownOptions(Painter& painter, const Dropdown& dropdown, const Appearance& look);
void drawInputField(Painter& painter, const InputField& field, const Rect& r, bool hasBackground, const Appearance& look);
// The grid, line, points and labels of chartShape(CHART, R), in the colours LOOK shows.
void drawLineChart(Painter& painter, const LineChart& chart, const Rect& r, const Appearance& look);

}  // namespace sb
