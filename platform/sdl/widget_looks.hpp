#pragma once
#include "platform/appearance.hpp"
#include "platform/geometry.hpp"
#include "platform/line_chart.hpp"
#include "platform/sdl/painter.hpp"
#include "platform/widgets.hpp"

namespace sb {

// How the backend draws the parts of widgets that scenes do not build from images and
// labels: large, high-contrast controls that older eyes find easily. R is the widget's
// rectangle in world units; HAS_BACKGROUND says its object draws its own image beneath; STRONG
// draws them in the strong colours of the high-contrast appearance.
void drawToggle(Painter& painter, const Toggle& toggle, const Rect& r, bool strong);
void drawDropdown(Painter& painter, const Dropdown& dropdown, const Rect& r, bool hasBackground, bool strong);
// The open option list, drawn after everything else so it lies on top.
void drawDropdownOptions(Painter& painter, const Dropdown& dropdown, bool strong);
void drawInputField(Painter& painter, const InputField& field, const Rect& r, bool hasBackground, bool strong);
// The grid, line, points and labels of chartShape(CHART, R), in the colours APPEARANCE shows.
void drawLineChart(Painter& painter, const LineChart& chart, const Rect& r, const Appearance& appearance);

}  // namespace sb
