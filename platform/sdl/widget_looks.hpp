#pragma once
#include "platform/geometry.hpp"
#include "platform/line_chart.hpp"
#include "platform/sdl/painter.hpp"
#include "platform/widgets.hpp"

namespace sb {

// How the backend draws the parts of widgets that scenes do not build from images and
// labels: large, high-contrast controls that older eyes find easily. R is the widget's
// rectangle in world units; HAS_BACKGROUND says its object draws its own image beneath.
void drawToggle(Painter& painter, const Toggle& toggle, const Rect& r);
void drawDropdown(Painter& painter, const Dropdown& dropdown, const Rect& r, bool hasBackground);
// The open option list, drawn after everything else so it lies on top.
void drawDropdownOptions(Painter& painter, const Dropdown& dropdown);
void drawInputField(Painter& painter, const InputField& field, const Rect& r, bool hasBackground);
// The grid, line, points and labels of chartShape(CHART, R).
void drawLineChart(Painter& painter, const LineChart& chart, const Rect& r);

}  // namespace sb
