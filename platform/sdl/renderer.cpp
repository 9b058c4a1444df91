#include "platform/sdl/renderer.hpp"

#include "platform/camera.hpp"
#include "platform/pixel_canvas.hpp"
#include "platform/sdl/widget_looks.hpp"
#include "platform/shown_texts.hpp"
#include "platform/text_cells.hpp"
#include "platform/ui_events.hpp"
#include "platform/world.hpp"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float worldDegrees(const Object& o) {
    float z = 0;
    for (const Object* p = &o; p; p = p->parent()) z += p->transform().localRotation.z;
    return z;
}

// Whether an object is a plain opaque panel over the whole canvas, as a screen's backdrop is.
bool coversCanvas(const Object& o) {
    if (!o.activeInHierarchy() || !o.alive()) return false;
    auto* img = o.getComponent<Image>();
    if (!img || !img->enabled() || !img->picture().empty() || img->color.a < 1 || img->fillAmount < 1 ||
        img->cornerRadius > 0 || o.getComponent<Button>() || worldDegrees(o) != 0)
        return false;
    return o.worldRect().holds(canvasRect(o.world()));
}

// Whether such a panel is drawn anywhere under O, unclipped: a screen's backdrop sits below the
// canvas root, and whatever is drawn before it is drawn over as well.
bool backdropUnder(const Object& o) {
    if (!o.activeInHierarchy() || !o.alive()) return false;
    if (coversCanvas(o)) return true;
    if (o.getComponent<ScrollView>()) return false;
    return std::any_of(o.children().begin(), o.children().end(), [](const auto& c) { return backdropUnder(*c); });
}

// The colour a button lays over the image on its object, as its state shows.
Color buttonTint(const Button& b) {
    if (!b.enabled() || !b.interactable) return b.disabledColor;
    return b.held ? b.pressedColor : b.normalColor;
}

// The largest rectangle of a picture of WIDTH × HEIGHT pixels that fits R, centred in it; R
// itself when the picture cannot be measured.
Rect fitted(std::pair<int, int> size, const Rect& r) {
    const auto [width, height] = size;
    if (width <= 0 || height <= 0) return r;
    float scale = std::min(r.w / width, r.h / height);
    return {r.cx, r.cy, width * scale, height * scale};
}

// The colour an image is drawn in: its own as the appearance shows it, times its button's state.
Color shownColor(const Object& o, const Image& img) {
    const Color own = o.world().appearance().shown(img.color);
    if (auto* b = o.getComponent<Button>()) return times(own, buttonTint(*b));
    return own;
}

// Fitted sizes kept past this many are dropped together: a screen shows far fewer texts.
constexpr std::size_t kFittedSizes = 4096;

}  // namespace

void CanvasRenderer::collectPictures(World& world, const Object& o, std::vector<std::string>& out) {
    if (!o.activeInHierarchy() || !o.alive()) return;
    if (auto* img = o.getComponent<Image>(); img && img->enabled() && !img->picture().empty() &&
                                             shownColor(o, *img).a > 0 && img->fillAmount > 0 &&
                                             !painter_.hasPicture(world.pictures(), img->picture()))
        out.push_back(img->picture());
    for (const auto& child : o.children()) collectPictures(world, *child, out);
}

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, const std::string& fontFamily, SDL_Surface* surface)
    : painter_(renderer, fontFamily, surface) {}

void CanvasRenderer::draw(World& world) {
    open_.clear();
    focused_.reset();
    std::vector<Object*> roots = world.roots();
    // What this frame shows and has not decoded yet is decoded side by side before drawing starts.
    std::vector<std::string> shown;
    for (Object* root : roots) collectPictures(world, *root, shown);
    if (!shown.empty()) world.pictures().prepare(shown);
    // Under a backdrop every pixel of the canvas is drawn over, whatever came before it.
    painter_.begin(world.canvasSize(),
                   std::any_of(roots.begin(), roots.end(), [](const Object* r) { return backdropUnder(*r); }));
    for (Object* root : roots) drawObject(world, *root);
    for (const Dropdown* d : open_) drawDropdownOptions(painter_, *d, world.appearance());
    painter_.end();
}

void CanvasRenderer::drawImage(World& world, Object& o, const Image* img) {
    if (img) drawImageAt(world, o, img, o.worldRect(), worldDegrees(o), o.worldScale());
}

void CanvasRenderer::drawImageAt(World& world, Object& o, const Image* img, const Rect& r, float degrees, Vec3 scale) {
    if (!img->enabled()) return;
    Color c = shownColor(o, *img);
    float fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
    if (!img->picture().empty()) {
        if (c.a <= 0) return;  // see-through: nothing to draw, and nothing to decode
        Rect shown = img->preserveAspect ? fitted(painter_.pictureSize(world.pictures(), img->picture()), r) : r;
        if (painter_.picture(world.pictures(), img->picture(), shown, fill, c, degrees, {r.cx, r.cy}, scale.x < 0,
                             scale.y < 0))
            return;
        if (reported_.insert(img->picture()).second) world.log().line("picture not found: " + img->picture());
    }
    // The panel the fill keeps, from the left, turned about the whole image's centre.
    Rect part{r.cx - r.w / 2 + r.w * fill / 2, r.cy, r.w * fill, r.h};
    float radius = img->cornerRadius * std::min(std::abs(scale.x), std::abs(scale.y));
    painter_.fill(part, c, radius, degrees, {r.cx, r.cy});
}

std::size_t CanvasRenderer::FitKeyHash::operator()(const FitKey& k) const {
    std::size_t h = std::hash<std::string>()(k.text);
    for (float part : {k.size, k.grown, k.box.x, k.box.y, k.scale}) h = h * 1000003u ^ std::hash<float>()(part);
    return h ^ static_cast<std::size_t>(k.bold);
}

float CanvasRenderer::shownSize(const Object& o, const Text& t) {
    const float grown = grownSize(t.fontSize, o.world().appearance().textScale());
    if (grown <= t.fontSize) return t.fontSize;
    FitKey key{t.text(), t.fontSize, grown, t.bold, o.transform().size, painter_.mapping().scale};
    if (auto found = fitted_.find(key); found != fitted_.end()) return found->second;
    if (fitted_.size() >= kFittedSizes) fitted_.clear();
    const float size = fitLabel(o, t, painter_).size;
    fitted_.emplace(std::move(key), size);
    return size;
}

void CanvasRenderer::drawCells(const Text& t, const Rect& r, Vec2 scale) {
    const TextCells cells = layoutCells(t.text(), t.cellWidth);
    const float left = t.align == Align::Left    ? -r.w / 2
                       : t.align == Align::Right ? r.w / 2 - cells.width
                                                 : -cells.width / 2;
    for (std::size_t i = 0; i < cells.characters.size(); ++i) {
        if (cells.characters[i] == " ") continue;
        const Rect cell{r.cx + (left + cells.centres[i]) * scale.x, r.cy, t.cellWidth, r.h};
        painter_.text(cells.characters[i], cell, {t.fontSize, t.object().world().appearance().shown(t.color), Align::Center, t.bold},
                      false, scale, 0);
    }
}

void CanvasRenderer::drawWorldSpace(World& world, Object& root) {
    const Camera* camera = Camera::main(world);
    if (!camera) return;
    const Vec3 eye = camera->position();
    seen_.clear();
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy() || !o->alive()) continue;
        if (o->getComponent<Image>() || o->getComponent<Text>()) seen_.push_back({o->worldPosition().z - eye.z, o});
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    // The farthest first, so the nearer covers it, as the nearer takes a ray; ties keep tree order.
    std::stable_sort(seen_.begin(), seen_.end(), [](const Seen& a, const Seen& b) { return a.depth > b.depth; });
    for (const Seen& item : seen_) {
        Object& o = *item.object;
        const auto at = camera->project(o.worldPosition());
        if (!at) continue;
        const Vec2 centre = canvasToWorld(at->screenPoint, world.canvasSize());
        const Vec3 s = o.worldScale();
        const Vec2 scale{std::abs(s.x) * at->unitsToCanvas, std::abs(s.y) * at->unitsToCanvas};
        const Vec2& size = o.transform().size;
        const float degrees = worldDegrees(o);
        if (auto* img = o.getComponent<Image>())
            drawImageAt(world, o, img, {centre.x, centre.y, size.x * scale.x, size.y * scale.y}, degrees,
                        {s.x * at->unitsToCanvas, s.y * at->unitsToCanvas, 1});
        if (auto* t = o.getComponent<Text>(); t && t->enabled())
            painter_.text(t->text(), {centre.x, centre.y, size.x, size.y}, {t->fontSize, t->color, t->align, t->bold},
                          size.x > 0, scale, degrees);
    }
}

void CanvasRenderer::drawObject(World& world, Object& o) {
    if (!o.activeInHierarchy() || !o.alive()) return;
    if (o.getComponent<WorldSpace>()) {
        drawWorldSpace(world, o);
        return;
    }
    // Looked up once for both uses: each look-up walks the components with casts.
    auto* img = o.getComponent<Image>();
    drawImage(world, o, img);
    Rect r = o.worldRect();
    if (auto* pixels = o.getComponent<PixelCanvas>(); pixels && pixels->enabled())
        painter_.livePixels(pixels->id(), pixels->revision(), pixels->image(), r);
    bool background = img != nullptr;
    if (auto* t = o.getComponent<Text>(); t && t->enabled()) {
        Vec3 p = o.worldPosition(), s = o.worldScale();
        const Vec2& size = o.transform().size;
        const Vec2 scale{std::abs(s.x), std::abs(s.y)};
        if (t->cellWidth > 0) drawCells(*t, {p.x, p.y, size.x, size.y}, scale);
        else
            painter_.text(t->text(), {p.x, p.y, size.x, size.y},
                          {shownSize(o, *t), world.appearance().shown(t->color), t->align, t->bold}, size.x > 0, scale,
                          worldDegrees(o));
    }
    const Appearance& look = world.appearance();
    if (auto* t = o.getComponent<Toggle>()) drawToggle(painter_, *t, r, look);
    if (auto* c = o.getComponent<LineChart>()) drawLineChart(painter_, *c, r, look);
    if (auto* d = o.getComponent<Dropdown>()) {
        drawDropdown(painter_, *d, r, background, look);
        if (d->expanded) open_.push_back(d);
    }
    if (auto* f = o.getComponent<InputField>()) {
        drawInputField(painter_, *f, r, background, look);
        if (f->focused) focused_ = r;
    }
    // A scroll view shows its children only inside its own rectangle.
    bool clips = o.getComponent<ScrollView>() != nullptr;
    bool visible = !clips || painter_.pushClip(r);
    if (visible)
        for (auto& child : o.children()) drawObject(world, *child);
    if (clips) painter_.popClip();
}

}  // namespace sb
