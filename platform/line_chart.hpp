#pragma once
#include "platform/component.hpp"
#include "platform/geometry.hpp"
#include "platform/widgets.hpp"

#include <optional>
#include <string>
#include <vector>

namespace sb {

// A line chart of values in even slots from left to right, drawn by the backend over its
// object's rectangle: a point per value, a line through the points in order (across empty
// slots), light grid lines with their labels on the left, and labels under chosen slots.
class LineChart : public Component {
public:
    std::vector<std::optional<float>> values;  // one per slot; none: no point in that slot
    struct SlotLabel {
        int slot = 0;
        std::string text;
    };
    std::vector<SlotLabel> slotLabels;
    float top = 100;           // the value at the top grid line; the bottom one is 0
    int gridSteps = 4;         // grid lines above the bottom one
    std::string unit;          // after each grid value: "점" gives "100점"
    bool labelLastPoint = true;  // the last value written above its point, in the line's colour
    float fontSize = 40;
    Color lineColor = Color::rgb(0x1E6F5C);
    Color gridColor = Color::rgb(0xD9D2C5);
    Color inkColor = Color::rgb(0x1F1F1F);
    float lineWidth = 8;
    float pointRadius = 14;
};

// Where each part of a chart lies in world units, for the backend to draw and tests to read.
struct ChartText {
    std::string text;
    Rect rect;
    Align align = Align::Center;
    bool bold = false;
    bool accent = false;  // in the line's colour rather than the ink's
};
struct ChartShape {
    Rect plot;                        // the area the values span
    std::vector<float> gridY;         // the grid lines, bottom first
    std::vector<Vec2> points;         // the present values, left to right
    std::vector<int> pointSlots;      // the slot of each point
    std::vector<float> tickX;         // a short mark under the bottom line at each labelled slot
    std::vector<ChartText> texts;     // grid values, slot labels, the last point's value
};
ChartShape chartShape(const LineChart& chart, const Rect& area);

// The value TOP a chart of values up to HIGHEST should reach so that its grid lines fall on
// round numbers: STEPS steps of 1, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten, the
// smallest that reaches HIGHEST, and never steps of less than 1.
float roundChartTop(float highest, int steps);

}  // namespace sb
