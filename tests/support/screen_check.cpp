#include "support/screen_check.hpp"

#include "support/test_paths.hpp"

#include "platform/object_path.hpp"
#include "platform/shown_texts.hpp"
#include "platform/text_overflow.hpp"
#include "platform/ui_events.hpp"
#include "platform/widgets.hpp"

#include <cctype>
#include <cmath>
#include <sstream>
#include <unordered_map>

namespace sb::test {
namespace {

double luminance(Rgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Anti-aliased edges blend the ink into the ground; only colours this far from the ground count as ink.
constexpr double kInkAtLeast = 1.5;

std::uint32_t packed(Rgb c) { return static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b; }
Rgb unpacked(std::uint32_t v) { return {static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255), static_cast<int>(v & 255)}; }

std::uint32_t commonest(const std::unordered_map<std::uint32_t, int>& counts) {
    std::uint32_t best = 0;
    int most = -1;
    for (auto [colour, n] : counts)
        if (n > most) best = colour, most = n;
    return best;
}

// A field shows a caption only when it has text or a placeholder.
bool showsCaption(const Object& o) {
    if (auto* f = o.getComponent<InputField>()) return !f->shownText().empty() || !f->placeholder.empty();
    if (auto* d = o.getComponent<Dropdown>()) return !d->captionText().empty();
    return false;
}

}  // namespace

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double drawnContrast(const PixelImage& picture, const Rect& area) {
    const Vec2 topLeft = worldToCanvas({area.cx - area.w / 2, area.cy + area.h / 2},
                                        {static_cast<float>(picture.width), static_cast<float>(picture.height)});
    const int x0 = std::max(0, static_cast<int>(std::lround(topLeft.x)));
    const int y0 = std::max(0, static_cast<int>(std::lround(topLeft.y)));
    const int x1 = std::min(picture.width, static_cast<int>(std::lround(topLeft.x + area.w)));
    const int y1 = std::min(picture.height, static_cast<int>(std::lround(topLeft.y + area.h)));
    std::unordered_map<std::uint32_t, int> counts;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = &picture.bgra[(static_cast<std::size_t>(y) * picture.width + x) * 4];
            ++counts[packed({p[2], p[1], p[0]})];
        }
    if (counts.empty()) return 1;
    const Rgb ground = unpacked(commonest(counts));
    std::unordered_map<std::uint32_t, int> ink;
    for (auto [colour, n] : counts)
        if (contrastRatio(unpacked(colour), ground) >= kInkAtLeast) ink[colour] = n;
    return ink.empty() ? 1 : contrastRatio(unpacked(commonest(ink)), ground);
}

const PixelImage& ScreenCheck::draw(World& world) {
    canvas_.draw(world);
    drawn_ = canvas_.pixels();
    return drawn_;
}

std::string ScreenCheck::keepPicture(World& world, const std::string& label) {
    canvas_.draw(world);
    std::string name;
    for (char c : label) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const auto file = freshTempDir("screen") / (name + ".png");
    return canvas_.savePng(file) ? file.string() : "(not saved)";
}

std::string ScreenCheck::overflow(World& world) {
    auto fault = firstTextFault(world, canvas_.measure());
    return fault ? fault->path + " \"" + fault->text + "\" " + fault->why : "";
}

std::string ScreenCheck::lowContrast(World& world, double minRatio) {
    draw(world);
    auto low = [&](const Object& o, const std::string& text, const Rect& area) -> std::string {
        const double ratio = drawnContrast(drawn_, area);
        if (ratio >= minRatio) return "";
        std::ostringstream why;
        why << objectPath(o) << " \"" << text << "\" reads at " << std::round(ratio * 100) / 100 << ":1";
        return why.str();
    };
    for (const ShownText& t : shownTexts(world, canvas_.measure())) {
        if (t.covered || t.beneath || !t.clip.holds(t.letters)) continue;
        if (t.text && t.text->color.a < 1) continue;  // fading in or out
        if (!t.text && !showsCaption(*t.object)) continue;
        if (std::string why = low(*t.object, t.text ? t.text->text() : "(caption)", t.letters); !why.empty()) return why;
    }
    return "";
}

}  // namespace sb::test
