#include "platform/sdl/widget_looks.hpp"

#include "platform/object.hpp"
#include "platform/text_fit.hpp"
#include "platform/ui_events.hpp"

#include <algorithm>

namespace sb {
namespace {

struct Looks {
    Color ink, border, accent, paper, placeholder, muted, mutedFill, selected;
};

const Looks kNormal{Color::rgb(0x222222), Color::rgb(0x333333), Color::rgb(0x1E5FC8), Color::rgb(0xFFFFFF),
                    Color::rgb(0x6B6B6B) /* still 5:1 on white */, Color::rgb(0x9A9A9A), Color::rgb(0xE6E6E6),
                    Color::rgb(0xD6E6FF)};
// Every text at 7:1 or more on its ground, switched-off ones too.
const Looks kStrong{Color::rgb(0x000000), Color::rgb(0x000000), Color::rgb(0x0B3D91), Color::rgb(0xFFFFFF),
                    Color::rgb(0x454545), Color::rgb(0x4D4D4D), Color::rgb(0xF2F2F2), Color::rgb(0xD6E6FF)};
const Looks& looks(const Appearance& look) { return look.strongColors() ? kStrong : kNormal; }
constexpr float kPadding = 28;
constexpr float kCorner = 16;

float left(const Rect& r) { return r.cx - r.w / 2; }
float right(const Rect& r) { return r.cx + r.w / 2; }
// A rectangle from its left edge, for text set from the left.
Rect fromLeft(float x, float cy, float w, float h) { return {x + w / 2, cy, w, h}; }
// Sized to the box, and grown with the reading texts as far as one line still sits well in it.
float fontFor(const Rect& r, const Appearance& look) {
    const float built = std::clamp(r.h * 0.45f, 28.0f, 64.0f);
    return std::max(built, std::min(grownSize(built, look.textScale()), r.h * 0.6f));
}

}  // namespace

void drawToggle(Painter& painter, const Toggle& toggle, const Rect& r, const Appearance& look) {
    const auto& [kInk, kBorder, kAccent, kPaper, kPlaceholder, kMuted, kMutedFill, kSelected] = looks(look);
    bool live = toggle.enabled() && toggle.interactable;
    Color border = live ? kBorder : kMuted;
    Color mark = live ? kAccent : kMuted;
    Color inside = live ? kPaper : kMutedFill;
    float s = std::min(r.h * 0.8f, 96.0f);
    float thickness = std::max(4.0f, s * 0.07f);
    Vec2 c{r.w >= s + 24 ? left(r) + 12 + s / 2 : r.cx, r.cy};
    if (toggle.group) {
        painter.disc(c, s / 2, border);
        painter.disc(c, s / 2 - thickness, inside);
        if (toggle.isOn()) painter.disc(c, s * 0.26f, mark);
        return;
    }
    painter.box({c.x, c.y, s, s}, border, toggle.isOn() ? mark : inside, thickness, s * 0.18f);
    if (!toggle.isOn()) return;
    Vec2 a{c.x - 0.26f * s, c.y + 0.02f * s}, b{c.x - 0.07f * s, c.y - 0.18f * s}, d{c.x + 0.27f * s, c.y + 0.2f * s};
    painter.line(a, b, s * 0.12f, kPaper);
    painter.line(b, d, s * 0.12f, kPaper);
}

void drawDropdown(Painter& painter, const Dropdown& dropdown, const Rect& r, bool hasBackground, const Appearance& look) {
    const auto& [kInk, kBorder, kAccent, kPaper, kPlaceholder, kMuted, kMutedFill, kSelected] = looks(look);
    bool live = dropdown.enabled() && dropdown.interactable;
    if (!hasBackground) painter.box(r, kBorder, live ? kPaper : kMutedFill, 4, kCorner);
    Color ink = live ? kInk : kMuted;
    float arrowZone = r.h * 0.8f;
    Vec2 tip{right(r) - arrowZone / 2, r.cy - r.h * 0.08f};
    float half = r.h * 0.15f;
    painter.triangle({tip.x - half, tip.y + half}, {tip.x + half, tip.y + half}, tip, ink);
    Rect caption = fromLeft(left(r) + kPadding, r.cy, r.w - kPadding - arrowZone, r.h);
    if (painter.pushClip(caption))
        painter.text(dropdown.captionText(), caption, {fontFor(r, look), ink, Align::Left, false}, false);
    painter.popClip();
}

void drawDropdownOptions(Painter& painter, const Dropdown& dropdown, const Appearance& look) {
    const auto& [kInk, kBorder, kAccent, kPaper, kPlaceholder, kMuted, kMutedFill, kSelected] = looks(look);
    for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i) {
        Rect o = dropdownOptionRect(dropdown, i);
        painter.box(o, kBorder, i == dropdown.value() ? kSelected : kPaper, 3, 0);
        painter.text(dropdown.options[i], fromLeft(left(o) + kPadding, o.cy, o.w - 2 * kPadding, o.h),
                     {fontFor(o, look), kInk, Align::Left, false}, false);
    }
}

void drawInputField(Painter& painter, const InputField& field, const Rect& r, bool hasBackground, const Appearance& look) {
    const auto& [kInk, kBorder, kAccent, kPaper, kPlaceholder, kMuted, kMutedFill, kSelected] = looks(look);
    bool live = field.enabled() && field.interactable;
    if (!hasBackground)
        painter.box(r, field.focused ? kAccent : kBorder, live ? kPaper : kMutedFill, field.focused ? 6.0f : 4.0f,
                    kCorner);
    float size = fontFor(r, look);
    float lineHeight = painter.lineHeight(size);
    Rect inner{r.cx, r.cy, r.w - 2 * kPadding, r.h};
    if (!painter.pushClip(inner)) {
        painter.popClip();
        return;
    }
    float x = left(inner);
    // A composition belongs to the input method of the focused field only.
    const std::string& composition = field.focused ? field.composition : std::string();
    const std::string shown = field.shownText();
    if (shown.empty() && composition.empty()) {
        painter.text(field.placeholder, inner, {size, kPlaceholder, Align::Left, false}, false);
    } else {
        float typed = painter.textWidth(shown, size);
        float composing = painter.textWidth(composition, size);
        // Long text slides left so its end, where the typing happens, stays in view.
        x -= std::max(0.0f, typed + composing + 8 - inner.w);
        Color ink = live ? kInk : kMuted;
        painter.text(shown, fromLeft(x, r.cy, typed, r.h), {size, ink, Align::Left, false}, false);
        x += typed;
        if (composing > 0) {
            painter.text(composition, fromLeft(x, r.cy, composing, r.h), {size, ink, Align::Left, false}, false);
            float underline = r.cy - lineHeight * 0.45f;
            painter.line({x + 2, underline}, {x + composing - 2, underline}, 4, ink);
            x += composing;
        }
    }
    if (field.focused) painter.fill({x + 4, r.cy, 4, lineHeight * 0.85f}, kInk);
    painter.popClip();
}

void drawLineChart(Painter& painter, const LineChart& chart, const Rect& r, const Appearance& appearance) {
    const ChartShape shape = chartShape(chart, r);
    const Color line = appearance.shown(chart.lineColor), ink = appearance.shown(chart.inkColor);
    const Color grid = appearance.shown(chart.gridColor), paper = looks(appearance).paper;
    const float left = shape.plot.cx - shape.plot.w / 2 - chart.pointRadius;
    const float right = shape.plot.cx + shape.plot.w / 2 + chart.pointRadius;
    for (std::size_t i = 0; i < shape.gridY.size(); ++i)
        painter.line({left, shape.gridY[i]}, {right, shape.gridY[i]}, i == 0 ? 4.0f : 2.0f, i == 0 ? ink : grid);
    const float baseline = shape.gridY.empty() ? shape.plot.cy - shape.plot.h / 2 : shape.gridY.front();
    for (float x : shape.tickX) painter.line({x, baseline}, {x, baseline - chart.fontSize * 0.3f}, 4, ink);
    for (std::size_t i = 1; i < shape.points.size(); ++i)
        painter.line(shape.points[i - 1], shape.points[i], chart.lineWidth, line);
    // A white ring round each point keeps it apart from the line through it.
    for (Vec2 p : shape.points) {
        painter.disc(p, chart.pointRadius + 4, paper);
        painter.disc(p, chart.pointRadius, line);
    }
    for (const ChartText& t : shape.texts)
        painter.text(t.text, t.rect, {chart.fontSize, t.accent ? line : ink, t.align, t.bold}, false);
}

}  // namespace sb
