#include "platform/sdl/painter.hpp"

#include "platform/ui_events.hpp"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

constexpr int kDiscSize = 256;
constexpr std::size_t kCornerDiscs = 64;
// About sixty pictures of 600 × 600, the largest a screen shows: those of the last dozen questions.
constexpr std::size_t kPictureBudget = 96u << 20;
const Color kBars{0.08f, 0.08f, 0.08f, 1};
const Color kCanvas{1, 1, 1, 1};

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

SDL_Texture* makeDisc(SDL_Renderer* renderer, int size, SDL_Color c = {255, 255, 255, 255}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < size; ++x) {
            // Coverage from the distance to the edge gives a smooth rim of about one pixel.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, channel(std::clamp(r - d + 0.5f, 0.0f, 1.0f) * c.a / 255.0f));
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

// Edges rounded alike wherever they are used, so a panel over the canvas covers it exactly.
SDL_Rect wholePixels(const SDL_FRect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.w));
    int y0 = static_cast<int>(std::lround(r.y)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FPoint turn(SDL_FPoint p, SDL_FPoint pivot, float c, float s) {
    float dx = p.x - pivot.x, dy = p.y - pivot.y;
    return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const std::string& fontFamily, SDL_Surface* surface)
    : renderer_(renderer),
      direct_(renderer, surface),
      fonts_(fontFamily),
      texts_(renderer, fonts_, direct_.usable()),
      pictures_(kPictureBudget, [](Picture& p) {
          if (p.texture) SDL_DestroyTexture(p.texture);
      }),
      corners_(kCornerDiscs, [](SDL_Texture*& t) {
          if (t) SDL_DestroyTexture(t);
      }),
      disc_(makeDisc(renderer, kDiscSize)) {}

Painter::~Painter() {
    dropLive(true);
    pictures_.clear();
    corners_.clear();
    if (disc_) SDL_DestroyTexture(disc_);
}

void Painter::begin(Vec2 canvasSize, bool covered) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    mapping_ = CanvasMapping::fit(static_cast<float>(w), static_cast<float>(h), canvasSize);
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Rect canvas = wholePixels(pixels({0, 0, canvasSize.x, canvasSize.y}));
    // The canvas colour (none under a backdrop) and the bars: each pixel is written at most once.
    if (!covered) solid(canvas, sdlColor(kCanvas));
    const SDL_Rect sides[4] = {{0, 0, canvas.x, h},
                               {canvas.x + canvas.w, 0, w - canvas.x - canvas.w, h},
                               {0, 0, w, canvas.y},
                               {0, canvas.y + canvas.h, w, h - canvas.y - canvas.h}};
    for (const SDL_Rect& side : sides) solid(side, sdlColor(kBars));
    clips_.push_back(canvas);
    applyClip();
}

void Painter::end() {
    dropLive(false);
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_FRect Painter::pixels(const Rect& r) const {
    Vec2 topLeft = mapping_.toOutput(worldToCanvas({r.cx - r.w / 2, r.cy + r.h / 2}, mapping_.canvas));
    return {topLeft.x, topLeft.y, r.w * mapping_.scale, r.h * mapping_.scale};
}

SDL_FPoint Painter::pixel(Vec2 p) const {
    Vec2 o = mapping_.toOutput(worldToCanvas(p, mapping_.canvas));
    return {o.x, o.y};
}

int Painter::pixelSize(float size) const { return static_cast<int>(std::lround(size * mapping_.scale)); }

void Painter::fill(const Rect& r, Color c, float cornerRadius, float degrees, Vec2 pivot) {
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    SDL_FRect px = pixels(r);
    SDL_Color sc = sdlColor(c);
    float radius = std::max(0.0f, std::min({cornerRadius * mapping_.scale, px.w / 2, px.h / 2}));
    if (degrees != 0) {
        nineSlice(px, sc, radius, degrees, pixel(pivot));
        return;
    }
    // Upright: whole-pixel rectangles and four corner copies, the fastest path on every renderer.
    SDL_Rect whole = wholePixels(px);
    int x0 = whole.x, x1 = whole.x + whole.w, y0 = whole.y, y1 = whole.y + whole.h;
    int rad = std::min({static_cast<int>(std::lround(radius)), (x1 - x0) / 2, (y1 - y0) / 2});
    const SDL_Rect bands[3] = {{x0 + rad, y0, x1 - x0 - 2 * rad, y1 - y0},
                               {x0, y0 + rad, rad, y1 - y0 - 2 * rad},
                               {x1 - rad, y0 + rad, rad, y1 - y0 - 2 * rad}};
    if (sc.a == 255) {
        for (const SDL_Rect& band : bands) solid(band, sc);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, sc.r, sc.g, sc.b, sc.a);
        for (const SDL_Rect& band : bands)
            if (band.w > 0 && band.h > 0) SDL_RenderFillRect(renderer_, &band);
    }
    if (rad <= 0) return;
    SDL_Texture* round = cornerDisc(rad, sc);
    if (!round) return;
    const SDL_Rect from[4] = {{0, 0, rad, rad}, {rad, 0, rad, rad}, {0, rad, rad, rad}, {rad, rad, rad, rad}};
    const SDL_Rect to[4] = {{x0, y0, rad, rad}, {x1 - rad, y0, rad, rad}, {x0, y1 - rad, rad, rad}, {x1 - rad, y1 - rad, rad, rad}};
    for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer_, round, &from[i], &to[i]);
}

// A disc exactly RADIUS pixels round in colour C, so corners are copied as they are: smooth
// on every renderer, and the fast copy in software, where tinting while copying is slow.
SDL_Texture* Painter::cornerDisc(int radius, SDL_Color c) {
    std::uint64_t key = static_cast<std::uint64_t>(radius) << 32 | static_cast<std::uint64_t>(c.r) << 24 |
                        static_cast<std::uint64_t>(c.g) << 16 | static_cast<std::uint64_t>(c.b) << 8 | c.a;
    if (SDL_Texture** found = corners_.find(key)) return *found;
    return corners_.insert(key, makeDisc(renderer_, 2 * radius, c), 1);
}

// A turned shape: corners from the disc's quarters, edges and middle from its opaque centre
// lines, all in one draw.
void Painter::nineSlice(const SDL_FRect& r, SDL_Color c, float radius, float degrees, SDL_FPoint pivot) {
    const float xs[4] = {r.x, r.x + radius, r.x + r.w - radius, r.x + r.w};
    const float ys[4] = {r.y, r.y + radius, r.y + r.h - radius, r.y + r.h};
    const float uv[4] = {0, 0.5f, 0.5f, 1};
    float angle = -degrees * static_cast<float>(M_PI) / 180.0f;
    float cs = std::cos(angle), sn = std::sin(angle);
    SDL_Vertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) v[j * 4 + i] = {turn({xs[i], ys[j]}, pivot, cs, sn), c, {uv[i], uv[j]}};
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            int a = j * 4 + i;
            for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) idx[n++] = k;
        }
    SDL_RenderGeometry(renderer_, disc_, v, 16, idx, n);
}

void Painter::box(const Rect& r, Color border, Color inside, float thickness, float cornerRadius) {
    fill(r, border, cornerRadius);
    fill({r.cx, r.cy, r.w - 2 * thickness, r.h - 2 * thickness}, inside, std::max(0.0f, cornerRadius - thickness));
}

void Painter::disc(Vec2 centre, float radius, Color c) { fill({centre.x, centre.y, 2 * radius, 2 * radius}, c, radius); }

void Painter::line(Vec2 a, Vec2 b, float thickness, Color c) {
    SDL_FPoint pa = pixel(a), pb = pixel(b);
    float dx = pb.x - pa.x, dy = pb.y - pa.y, len = std::hypot(dx, dy);
    if (len > 0) {
        float half = thickness * mapping_.scale / 2;
        float nx = -dy / len * half, ny = dx / len * half;
        SDL_Color sc = sdlColor(c);
        SDL_Vertex v[4] = {{{pa.x + nx, pa.y + ny}, sc, {}},
                           {{pb.x + nx, pb.y + ny}, sc, {}},
                           {{pb.x - nx, pb.y - ny}, sc, {}},
                           {{pa.x - nx, pa.y - ny}, sc, {}}};
        int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
    }
    disc(a, thickness / 2, c);
    disc(b, thickness / 2, c);
}

void Painter::triangle(Vec2 a, Vec2 b, Vec2 c, Color colour) {
    SDL_Color sc = sdlColor(colour);
    SDL_Vertex v[3] = {{pixel(a), sc, {}}, {pixel(b), sc, {}}, {pixel(c), sc, {}}};
    SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
}

Painter::Picture Painter::load(const PixelImage* pixels) {
    Picture p;
    if (!pixels) return p;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels->bgra.data()), pixels->width,
                                                        pixels->height, 32, pixels->width * 4, SDL_PIXELFORMAT_BGRA32);
    // In the order every renderer takes, so a software one need not convert at each draw; the
    // decoded bytes are in it already unless the machine is big-endian.
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = converted;
    }
    if (!s) return p;
    p.opaque = pixels->opaque;
    p.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!p.texture) return p;
    p.width = pixels->width;
    p.height = pixels->height;
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    return p;
}

void Painter::livePixels(std::uint64_t id, std::uint64_t revision, const PixelImage& image, const Rect& r) {
    if (image.width <= 0 || image.height <= 0) return;
    Live& live = live_[id];
    if (live.texture && (live.width != image.width || live.height != image.height)) {
        SDL_DestroyTexture(live.texture);
        live = {};
    }
    if (!live.texture) {
        // The pixels are blue, green, red, alpha in memory: ARGB8888 on the machines the app runs on.
        live.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, image.width,
                                         image.height);
        if (!live.texture) return;
        live.width = image.width;
        live.height = image.height;
        live.revision = revision + 1;
        SDL_SetTextureScaleMode(live.texture, SDL_ScaleModeLinear);
    }
    if (live.revision != revision) {
        SDL_UpdateTexture(live.texture, nullptr, image.bgra.data(), image.width * 4);
        live.revision = revision;
    }
    live.drawn = true;
    SDL_SetTextureBlendMode(live.texture, image.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect dst = pixels(r);
    SDL_RenderCopyF(renderer_, live.texture, nullptr, &dst);
}

void Painter::dropLive(bool all) {
    for (auto it = live_.begin(); it != live_.end();) {
        if (all || !it->second.drawn) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = live_.erase(it);
        } else {
            it->second.drawn = false;
            ++it;
        }
    }
}

Painter::Picture& Painter::texture(Pictures& pictures, const std::string& path) {
    PictureKey key{pictures.id(), path};
    if (Picture* p = pictures_.find(key)) return *p;
    Picture made = load(pictures.pixels(path).get());
    // The texture holds the picture now; keeping its pixels as well would only double its memory.
    pictures.forget(path);
    std::size_t cost = std::max<std::size_t>(1, static_cast<std::size_t>(made.width) * made.height * 4);
    return pictures_.insert(std::move(key), made, cost);
}

bool Painter::hasPicture(const Pictures& pictures, const std::string& path) {
    return pictures_.find(PictureKey{pictures.id(), path}) != nullptr;
}

std::pair<int, int> Painter::pictureSize(Pictures& pictures, const std::string& path) {
    const Picture& p = texture(pictures, path);
    return p.texture ? std::pair{p.width, p.height} : std::pair{0, 0};
}

bool Painter::picture(Pictures& pictures, const std::string& path, const Rect& r, float fill, Color c, float degrees,
                      Vec2 pivot, bool flipX, bool flipY) {
    if (c.a <= 0 || fill <= 0) return true;
    Picture* p = &texture(pictures, path);
    if (!p->texture) return false;
    if (c.a <= 0 || fill <= 0) return true;
    SDL_FRect dst = pixels(r);
    dst.w *= fill;
    SDL_Rect src{0, 0, static_cast<int>(std::lround(p->width * fill)), p->height};
    SDL_Texture* texture = p->texture;
    const bool opaque = p->opaque;
    // The whole picture upright at another size, inside the clip: the software renderer would
    // stretch it into a scratch surface at every draw. The copy stretched once gives the same pixels.
    const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    SDL_Rect inside;
    if (direct_.usable() && fill >= 1 && degrees == 0 && !flipX && !flipY && (at.w != p->width || at.h != p->height) &&
        at.w > 0 && at.h > 0 && clip() && SDL_IntersectRect(&at, clip(), &inside) && SDL_RectEquals(&inside, &at))
        if (SDL_Texture* copy = stretched({pictures.id(), path, at.w, at.h}, texture)) {
            texture = copy;
            src = {0, 0, at.w, at.h};
            dst = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w), static_cast<float>(at.h)};
        }
    SDL_Color sc = sdlColor(c);
    SDL_SetTextureBlendMode(texture, opaque && sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, sc.r, sc.g, sc.b);
    SDL_SetTextureAlphaMod(texture, sc.a);
    SDL_FPoint pv = pixel(pivot);
    SDL_FPoint centre{pv.x - dst.x, pv.y - dst.y};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -degrees, &centre, static_cast<SDL_RendererFlip>(flip));
    return true;
}

SDL_Texture* Painter::stretched(const PictureKey& key, SDL_Texture* original) {
    if (Picture* found = pictures_.find(key)) return found->texture;
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!copy) return nullptr;
    // Every pixel replaced, see-through ones too, with the same smooth stretch a draw would make.
    SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(original, 255, 255, 255);
    SDL_SetTextureAlphaMod(original, 255);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const bool drawn = SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, original, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, target);
    applyClip();
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    Picture made{copy, key.width, key.height, false};
    return pictures_.insert(key, made, static_cast<std::size_t>(key.width) * key.height * 4).texture;
}

float Painter::text(const std::string& text, const Rect& rect, const TextStyle& style, bool wrap, Vec2 scale,
                    float degrees) {
    int size = pixelSize(style.size);
    if (text.empty() || size < 1) return 0;
    int wrapWidth = wrap ? static_cast<int>(std::lround(rect.w * mapping_.scale)) : 0;
    SDL_Color sc = sdlColor(style.color);
    std::uint32_t rgb = static_cast<std::uint32_t>(sc.r) << 16 | static_cast<std::uint32_t>(sc.g) << 8 | sc.b;
    TextTexture& t = texts_.get({text, size, style.bold, wrapWidth, style.align, rgb});
    if (t.empty()) return 0;
    float width = t.width / mapping_.scale;
    if (style.color.a <= 0) return width;
    SDL_FRect box = pixels(rect);
    float x = style.align == Align::Left    ? box.x
              : style.align == Align::Right ? box.x + box.w - t.width
                                            : box.x + (box.w - t.width) / 2;
    float y = box.y + (box.h - t.height) / 2;
    SDL_FPoint centre = pixel({rect.cx, rect.cy});
    SDL_FRect dst{centre.x + (x - centre.x) * scale.x, centre.y + (y - centre.y) * scale.y, t.width * scale.x,
                  t.height * scale.y};
    if (scale.x == 1 && scale.y == 1 && degrees == 0) {
        // Whole pixels keep glyph edges sharp.
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
        if (sc.a == 255 && direct_.copy(texts_.surfaceToCopy(t), {static_cast<int>(dst.x), static_cast<int>(dst.y)}, clip()))
            return width;
    }
    SDL_Texture* texture = texts_.texture(t);
    if (!texture) return width;
    SDL_SetTextureAlphaMod(texture, sc.a);
    SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -degrees, &pivot, SDL_FLIP_NONE);
    return width;
}

float Painter::textWidth(const std::string& text, float size, bool bold) {
    return static_cast<float>(fonts_.textWidth(text, pixelSize(size), bold)) / mapping_.scale;
}

float Painter::lineSkip(float size, bool bold) {
    return static_cast<float>(fonts_.lineSkip(pixelSize(size), bold)) / mapping_.scale;
}

float Painter::lineHeight(float size, bool bold) {
    int px = pixelSize(size);
    TTF_Font* font = px >= 1 ? fonts_.get(px, bold) : nullptr;
    return font ? TTF_FontHeight(font) / mapping_.scale : size;
}

bool Painter::pushClip(const Rect& r) {
    SDL_FRect f = pixels(r);
    SDL_Rect want{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)), 0, 0};
    want.w = static_cast<int>(std::ceil(f.x + f.w)) - want.x;
    want.h = static_cast<int>(std::ceil(f.y + f.h)) - want.y;
    SDL_Rect narrowed = want;
    if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &want, &narrowed)) narrowed = {0, 0, 0, 0};
    clips_.push_back(narrowed);
    applyClip();
    return narrowed.w > 0 && narrowed.h > 0;
}

void Painter::popClip() {
    if (clips_.size() > 1) clips_.pop_back();
    applyClip();
}

// An opaque colour is written, not blended: blending is many times slower in software.
void Painter::solid(const SDL_Rect& r, SDL_Color c) {
    if (r.w <= 0 || r.h <= 0 || direct_.fill(r, clip(), c)) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &r);
}

void Painter::applyClip() { SDL_RenderSetClipRect(renderer_, clip()); }

}  // namespace sb
