#include "platform/line_chart.hpp"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

std::string valueText(float v, const std::string& unit) { return std::to_string(std::lround(v)) + unit; }

}  // namespace

float roundChartTop(float highest, int steps) {
    steps = std::max(steps, 1);
    const float wanted = std::max(highest, 1.0f) / static_cast<float>(steps);
    // Steps of whole numbers: a chart of small values still reads 0, 1, 2, ...
    float power = std::max(1.0f, std::pow(10.0f, std::floor(std::log10(wanted))));
    for (;; power *= 10)
        for (float m : {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f, 6.0f, 8.0f})
            if (m * power >= wanted) return m * power * static_cast<float>(steps);
}

ChartShape chartShape(const LineChart& c, const Rect& area) {
    ChartShape s;
    const float left = area.cx - area.w / 2, bottom = area.cy - area.h / 2;
    // Room on the left for the widest grid value, below for the slot labels, above for the last value.
    const float labelWidth = c.fontSize * 3.2f, labelHeight = c.fontSize * 1.6f, below = c.fontSize * 2.3f;
    const float plotLeft = left + labelWidth + c.pointRadius, plotRight = area.cx + area.w / 2 - 2 * c.pointRadius;
    const float plotBottom = bottom + below, plotTop = area.cy + area.h / 2 - labelHeight;
    const Rect plot{(plotLeft + plotRight) / 2, (plotBottom + plotTop) / 2, plotRight - plotLeft, plotTop - plotBottom};
    s.plot = plot;
    const int steps = std::max(c.gridSteps, 1);
    const float top = c.top > 0 ? c.top : 1;
    for (int i = 0; i <= steps; ++i) {
        const float y = plotBottom + plot.h * static_cast<float>(i) / static_cast<float>(steps);
        s.gridY.push_back(y);
        s.texts.push_back({valueText(top * static_cast<float>(i) / static_cast<float>(steps), c.unit),
                           {left + labelWidth / 2 - c.fontSize * 0.2f, y, labelWidth - c.fontSize * 0.4f, labelHeight},
                           Align::Right});
    }
    const int slots = static_cast<int>(c.values.size());
    auto slotX = [&](int slot) {
        return slots <= 1 ? plot.cx : plotLeft + plot.w * static_cast<float>(slot) / static_cast<float>(slots - 1);
    };
    for (int i = 0; i < slots; ++i) {
        if (!c.values[static_cast<std::size_t>(i)]) continue;
        const float v = std::clamp(*c.values[static_cast<std::size_t>(i)], 0.0f, top);
        s.points.push_back({slotX(i), plotBottom + plot.h * v / top});
        s.pointSlots.push_back(i);
    }
    for (const LineChart::SlotLabel& l : c.slotLabels) {
        if (l.slot < 0 || l.slot >= slots) continue;
        const float x = slotX(l.slot), width = c.fontSize * 5, y = bottom + c.fontSize * 0.8f;
        s.tickX.push_back(x);
        // The end labels run inwards from their slot, so they stay inside the chart.
        if (l.slot == 0 && slots > 1)
            s.texts.push_back({l.text, {x - c.pointRadius + width / 2, y, width, labelHeight}, Align::Left});
        else if (l.slot == slots - 1 && slots > 1)
            s.texts.push_back({l.text, {x + c.pointRadius - width / 2, y, width, labelHeight}, Align::Right});
        else
            s.texts.push_back({l.text, {x, y, width, labelHeight}, Align::Center});
    }
    if (c.labelLastPoint && !s.points.empty()) {
        const Vec2 p = s.points.back();
        const float v = *c.values[static_cast<std::size_t>(s.pointSlots.back())];
        const float width = c.fontSize * 4;
        const float x = std::min(p.x, area.cx + area.w / 2 - width / 2);
        s.texts.push_back({valueText(v, c.unit), {x, p.y + c.pointRadius + labelHeight / 2, width, labelHeight},
                           Align::Center, true, true});
    }
    return s;
}

}  // namespace sb
