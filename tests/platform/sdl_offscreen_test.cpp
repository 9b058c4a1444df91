/*
 * Draws small worlds without a window, saves them as PNG files, reads those back and judges the
 * pixels. Tests build objects with panel and label, then either call render or, when they need
 * several draws or the renderer itself, use an OffscreenCanvas directly. Png::at checks single
 * pixels within a tolerance, while Png::ink finds the extent of what was drawn and so relies on a
 * white canvas. World positions start at the canvas centre with y upwards; canvasPixel turns them
 * into picture pixels, which start at the top left with y downwards.
 */
#include "platform/sdl/offscreen.hpp"

#include "support/test_paths.hpp"
#include "support/world_fixture.hpp"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace sb {
namespace {

struct Rgb {
    int r, g, b;
    // The tolerance applies to each channel separately and is inclusive.
    bool near(Rgb o, int tolerance) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
};

std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "(" << c.r << "," << c.g << "," << c.b << ")"; }

const Rgb kWhite{255, 255, 255};

// A saved picture read back from disk, as any viewer would see it.
class Png {
public:
    // If loading or converting fails, surface_ stays null and the object tests false. Check that
    // before calling width, height, at or ink, which all dereference it.
    explicit Png(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            // Converting to one 32-bit layout lets at() read a pixel as a single Uint32 with fixed
            // shifts, whatever format the file was stored in.
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
            SDL_FreeSurface(loaded);
        }
    }
    explicit operator bool() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(int x, int y) const {
        // pitch is the row length in bytes, padding included, so dividing by 4 gives the step
        // between rows in pixels. Nothing checks the range: x and y must lie inside the picture.
        Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
        return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
    }
    // The box around pixels in the area that differ from white; empty when none do.
    struct Box {
        // The box starts inside out, so the first inked pixel sets all four edges through min and
        // max. right and bottom are inclusive: a single pixel gives right - left = 0.
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
        bool empty() const { return count == 0; }
    };
    // x1 and y1 are exclusive, and the area must lie within the picture. Pixels within 24 of white
    // in every channel are passed over, which leaves out the faintest edges of smoothed glyphs.
    Box ink(int x0, int y0, int x1, int y1) const {
        Box b;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!at(x, y).near(kWhite, 24)) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y);
                    b.bottom = std::max(b.bottom, y);
                    ++b.count;
                }
        return b;
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

// panel has to be public because the builders in pixelCases call it from outside the class.
class OffscreenTest : public test::WorldTest {
public:
    // The rectangle is given by its centre and size, and the centre is relative to the parent when
    // there is one. The object is returned so that a case can adjust its components.
    Object& panel(const char* name, Rect r, Color c, Object* parent = nullptr) {
        Object& o = world().create(name, parent);
        o.transform().localPosition = {r.cx, r.cy, 0};
        o.transform().size = {r.w, r.h};
        o.addComponent<Image>().color = c;
        return o;
    }
    Text& label(const char* name, const std::string& text, Rect r, float size, Align align = Align::Center) {
        Object& o = world().create(name);
        o.transform().localPosition = {r.cx, r.cy, 0};
        o.transform().size = {r.w, r.h};
        auto& t = o.addComponent<Text>();
        t.set(text);
        t.fontSize = size;
        t.color = Color::rgb(0x000000);
        t.align = align;
        return t;
    }
    // Each call overwrites the same file, but a returned Png holds its own pixels, so two renders
    // can be compared. A failure here does not stop the caller, which must still assert the result
    // before reading pixels.
    Png render(int width = 1080, int height = 1920) {
        auto file = dir_ / "shot.png";
        EXPECT_TRUE(renderToPng(world(), file, width, height));
        Png png(file);
        EXPECT_TRUE(png) << IMG_GetError();
        return png;
    }

protected:
    // A fresh world whose resources are a folder holding one picture, "pictures/NAME", of one
    // colour; false when the picture could not be written.
    bool worldWithPicture(const std::string& name, int width, int height, Rgb colour) {
        const auto root = dir_ / "res";
        std::filesystem::create_directories(root / "pictures");
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, colour.r, colour.g, colour.b, 255));
        const bool saved = IMG_SavePNG(picture, (root / "pictures" / (name + ".png")).c_str()) == 0;
        SDL_FreeSurface(picture);
        HeadlessOptions options;
        options.resources = std::make_unique<FolderResources>(root);
        // The options own their resources through a unique_ptr, so they cannot be copied and must
        // be moved.
        hw_ = makeHeadlessWorld(std::move(options));
        return saved;
    }

    std::filesystem::path dir_ = test::freshTempDir("offscreen");
};

// Canvas pixel of a world point, at the reference size.
SDL_Point canvasPixel(float x, float y) { return {static_cast<int>(540 + x), static_cast<int>(960 - y)}; }

// `build` fills an emptied world, and then the single pixel at `at` is compared with `expected`.
struct PixelCase {
    const char* what;
    std::function<void(OffscreenTest&, World&)> build;
    Vec2 at;  // world units
    Rgb expected;
};

const Color kRed = Color::rgb(0xD02020);
// The same colour as kRed in byte form; the two must change together, as must the green pair.
const Rgb kRedPixel{0xD0, 0x20, 0x20};
const Color kGreen = Color::rgb(0x20A040);
const Rgb kGreenPixel{0x20, 0xA0, 0x40};

// Many cases come in pairs that probe one scene inside and outside the expected shape. The
// 800-unit bar runs from -400 to 400, so a fill of 0.25 keeps -400 to -200: -350 is red and -150
// white. The 400 by 40 bar turned by 90 degrees reaches y = 200 but only x = 20, so (0, 150) is
// red and (150, 0) white.
std::vector<PixelCase> pixelCases() {
    return {
        {"a coloured image shows its colour", [](OffscreenTest& t, World&) { t.panel("red", {-300, 500, 200, 200}, kRed); },
         {-300, 500}, kRedPixel},
        {"and nothing shows beside it", [](OffscreenTest& t, World&) { t.panel("red", {-300, 500, 200, 200}, kRed); },
         {-150, 500}, kWhite},
        {"fill amount keeps the left part",
         [](OffscreenTest& t, World&) { t.panel("bar", {0, 0, 800, 100}, kRed).getComponent<Image>()->fillAmount = 0.25f; },
         {-350, 0}, kRedPixel},
        {"and cuts the rest",
         [](OffscreenTest& t, World&) { t.panel("bar", {0, 0, 800, 100}, kRed).getComponent<Image>()->fillAmount = 0.25f; },
         {-150, 0}, kWhite},
        {"a see-through rounded panel blends evenly, in its corners too",
         [](OffscreenTest& t, World&) {
             // Half of 208 and half of 255 make about 232, and half of 32 and half of 255 about
             // 144. The probe lies inside the rounded corner, where pieces drawn over one another
             // would blend twice and come out redder.
             auto& img = *t.panel("glass", {0, 0, 300, 300}, Color{kRed.r, kRed.g, kRed.b, 0.5f}).getComponent<Image>();
             img.cornerRadius = 40;
         },
         {-125, 125}, {232, 144, 144}},
        {"and leaves the tip of each corner out",
         [](OffscreenTest& t, World&) {
             // The corner's arc is centred on (-110, 110) with radius 40; the probe is about 54
             // away, so it falls outside.
             auto& img = *t.panel("glass", {0, 0, 300, 300}, Color{kRed.r, kRed.g, kRed.b, 0.5f}).getComponent<Image>();
             img.cornerRadius = 40;
         },
         {-148, 148}, kWhite},
        {"a full-screen backdrop reaches the canvas edges",
         [](OffscreenTest& t, World&) { t.panel("backdrop", {0, 0, 1080, 1920}, kGreen); }, {-539, 959}, kGreenPixel},
        {"a narrower backdrop leaves the canvas colour beside it",
         [](OffscreenTest& t, World&) { t.panel("backdrop", {0, 0, 1000, 1920}, kGreen); }, {-535, 0}, kWhite},
        {"an inactive parent hides its children",
         [](OffscreenTest& t, World&) {
             Object& parent = t.panel("parent", {0, 0, 10, 10}, kGreen);
             // The child reaches far beyond its 10-unit parent, so white at (0, 200) can only mean
             // that the child was not drawn.
             t.panel("child", {0, 200, 200, 200}, kRed, &parent);
             parent.setActive(false);
         },
         {0, 200}, kWhite},
        {"a later sibling lies on top",
         [](OffscreenTest& t, World&) {
             t.panel("under", {0, 0, 300, 300}, kRed);
             t.panel("over", {0, 0, 300, 300}, kGreen);
         },
         {0, 0}, kGreenPixel},
        {"a child sits at its offset from the parent's centre",
         [](OffscreenTest& t, World&) {
             Object& parent = t.panel("parent", {200, 300, 100, 100}, kRed);
             // The child's centre is (200 - 300, 300 - 100) = (-100, 200), clear of the parent's
             // own square.
             t.panel("child", {-300, -100, 50, 50}, kGreen, &parent);
         },
         {-100, 200}, kGreenPixel},
        {"a held button shows its pressed colour over its image",
         [](OffscreenTest& t, World&) {
             auto& b = t.panel("button", {0, 0, 300, 200}, Color::rgb(0xFFFFFF)).addComponent<Button>();
             b.pressedColor = kGreen;
             b.held = true;
         },
         {0, 0}, kGreenPixel},
        {"a button that is not interactable shows its disabled colour",
         [](OffscreenTest& t, World&) {
             auto& b = t.panel("button", {0, 0, 300, 200}, Color::rgb(0xFFFFFF)).addComponent<Button>();
             b.disabledColor = kRed;
             // held is set as well, to show that the disabled colour wins over the pressed one.
             b.held = true;
             b.interactable = false;
         },
         {0, 0}, kRedPixel},
        {"a scroll view clips what lies outside it",
         [](OffscreenTest& t, World&) {
             Object& view = t.panel("view", {0, 0, 400, 400}, Color::rgb(0xFFFFFF));
             view.addComponent<ScrollView>();
             // The content reaches up to y = 500 but the view ends at 200, so y = 300 is clipped
             // and y = 150 in the next case is not.
             t.panel("content", {0, 0, 400, 1000}, kRed, &view);
         },
         {0, 300}, kWhite},
        {"and shows what lies inside",
         [](OffscreenTest& t, World&) {
             Object& view = t.panel("view", {0, 0, 400, 400}, Color::rgb(0xFFFFFF));
             view.addComponent<ScrollView>();
             t.panel("content", {0, 0, 400, 1000}, kRed, &view);
         },
         {0, 150}, kRedPixel},
        {"an image turns about its centre",
         [](OffscreenTest& t, World&) { t.panel("bar", {0, 0, 400, 40}, kRed).transform().localRotation.z = 90; },
         {0, 150}, kRedPixel},
        {"so its former ends are empty",
         [](OffscreenTest& t, World&) { t.panel("bar", {0, 0, 400, 40}, kRed).transform().localRotation.z = 90; },
         {150, 0}, kWhite},
        {"an open dropdown's options lie over later siblings",
         [](OffscreenTest& t, World& w) {
             Object& d = w.create("dropdown");
             d.transform().localPosition = {0, 300, 0};
             d.transform().size = {600, 120};
             auto& dd = d.addComponent<Dropdown>();
             dd.options = {"가", "나"};
             dd.expanded = true;
             // This panel fills y 120 to 240, right below the dropdown's box, and comes later in
             // the tree. The probe at y = 180 would be green if the options were drawn in plain
             // sibling order.
             t.panel("later", {0, 180, 600, 120}, kGreen);
         },
         {200, 180}, {0xD6, 0xE6, 0xFF}},
    };
}

TEST_F(OffscreenTest, DrawsEachCaseAsTheTreeSays) {
    for (const PixelCase& c : pixelCases()) {
        SCOPED_TRACE(c.what);
        // The cases share one world, and no frame runs between them, so the previous case's
        // objects have to go at once or they would show in this picture.
        for (Object* r : world().roots()) world().destroyImmediate(*r);
        c.build(*this, world());
        Png png = render();
        ASSERT_TRUE(png);
        SDL_Point p = canvasPixel(c.at.x, c.at.y);
        EXPECT_TRUE(png.at(p.x, p.y).near(c.expected, 6)) << "got " << png.at(p.x, p.y) << " want " << c.expected;
    }
}

TEST_F(OffscreenTest, KoreanTextInksItsRectangleCentredOrFromTheLeft) {
    label("title", "반대말 찾기", {0, 500, 800, 200}, 96);
    label("score", "점수 : 120", {0, -500, 800, 200}, 72, Align::Left);
    Png png = render();
    ASSERT_TRUE(png);
    ASSERT_EQ(png.width(), 1080);
    ASSERT_EQ(png.height(), 1920);

    // World y 500 is canvas row 460, and a height of 200 gives rows 360 to 560. The score's rows,
    // 1360 to 1560, follow the same way from -500.
    Png::Box title = png.ink(0, 360, 1080, 560);
    ASSERT_FALSE(title.empty()) << "the title drew nothing";
    EXPECT_GT(title.count, 2000) << "96-unit Hangul leaves plenty of ink";
    EXPECT_NEAR((title.left + title.right) / 2.0, 540, 12) << "centred across its rectangle";
    EXPECT_GT(title.right - title.left, 300);

    Png::Box score = png.ink(0, 1360, 1080, 1560);
    ASSERT_FALSE(score.empty());
    // The rectangle is 800 wide about x = 540, so it starts at 140; the slack leaves room for the
    // blank margin beside the first glyph.
    EXPECT_NEAR(score.left, 140, 12) << "set from the left edge of its rectangle";
    EXPECT_TRUE(png.ink(0, 700, 1080, 1200).empty()) << "nothing between the labels";
}

// Set in cells of 100 from x = 90: "0 x 1 = " fills 5⅓ cells, so a product's tens stand in
// 623..723 and its ones in 723..823, whether the tens are written or three spaces keep their place.
TEST_F(OffscreenTest, TextInCellsPutsEachDigitInItsPlaceAndThreeSpacesHoldOneDigit) {
    // The rectangle is 900 wide about x = 540, hence the start at 90. Four glyphs take 100 each
    // and four spaces a third of that, about 533 in all, which puts the tens at 623.
    label("written", "0 x 1 = 45", {0, 500, 900, 200}, 100, Align::Left).cellWidth = 100;
    // Four spaces follow the equals sign: the usual one, then three that together fill the missing
    // digit's cell.
    label("spaced", "0 x 1 =    5", {0, 0, 900, 200}, 100, Align::Left).cellWidth = 100;
    Png png = render();
    ASSERT_TRUE(png);
    const int writtenTop = 360, spacedTop = 860;
    Png::Box writtenOnes = png.ink(723, writtenTop, 823, writtenTop + 200);
    Png::Box spacedOnes = png.ink(723, spacedTop, 823, spacedTop + 200);
    ASSERT_FALSE(writtenOnes.empty());
    EXPECT_EQ(spacedOnes.left, writtenOnes.left);
    EXPECT_EQ(spacedOnes.right, writtenOnes.right);
    EXPECT_EQ(spacedOnes.count, writtenOnes.count) << "the same 5 in the same place";
    EXPECT_NEAR((writtenOnes.left + writtenOnes.right) / 2.0, 773, 3) << "centred in its cell";
    // The area stops 5 pixels short of the cell on both sides, so a neighbour's edge is not taken
    // for a tens digit.
    EXPECT_FALSE(png.ink(628, writtenTop, 718, writtenTop + 200).empty()) << "the written tens";
    EXPECT_TRUE(png.ink(628, spacedTop, 718, spacedTop + 200).empty()) << "the spaces leave the tens open";
    EXPECT_TRUE(png.ink(823, 0, 1080, 1920).empty()) << "nothing past the ones";
}

TEST_F(OffscreenTest, LongKoreanTextWrapsBetweenWordsWithinItsWidth) {
    label("question", "다음 낱말의 반대말을 골라 주세요", {0, 0, 400, 600}, 60);
    Png png = render();
    ASSERT_TRUE(png);
    // The label covers rows 660 to 1260. Searching 100 rows more at both ends and the full width
    // catches text that spills out of it.
    Png::Box ink = png.ink(0, 560, 1080, 1360);
    ASSERT_FALSE(ink.empty());
    // A width of 400 about x = 540 spans 340 to 740, with 2 pixels of slack for smoothed edges.
    EXPECT_GE(ink.left, 340 - 2);
    EXPECT_LE(ink.right, 740 + 2);
    EXPECT_GT(ink.bottom - ink.top, 3 * 60) << "several lines";
}

TEST_F(OffscreenTest, AWideOutputLetterboxesTheCanvasInTheMiddle) {
    panel("red", {0, 0, 200, 200}, kRed);
    panel("corner", {-490, 910, 100, 100}, kGreen);  // the canvas's top-left corner
    OffscreenCanvas canvas(1920, 1080);
    canvas.draw(world());
    ASSERT_TRUE(canvas.savePng(dir_ / "wide.png"));
    Png png(dir_ / "wide.png");
    ASSERT_TRUE(png);
    ASSERT_EQ(png.width(), 1920);
    ASSERT_EQ(png.height(), 1080);
    EXPECT_TRUE(png.at(960, 540).near(kRedPixel, 6)) << "the canvas centre is the output centre";
    // toOutput takes canvas coordinates from the top left, so (50, 50) is the centre of the green
    // panel. The scale of 0.5625 and the bar of 656.25 put it at x = 684.375 in the output.
    Vec2 corner = canvas.renderer().mapping().toOutput({50, 50});
    EXPECT_NEAR(corner.x, 656.25f + 50 * 0.5625f, 0.01f);
    EXPECT_TRUE(png.at(static_cast<int>(corner.x), static_cast<int>(corner.y)).near(kGreenPixel, 6))
        << "the mapping the renderer reports is where it drew";
    EXPECT_TRUE(png.at(700, 200).near(kWhite, 6)) << "inside the canvas";
    EXPECT_LT(png.at(100, 540).r, 60) << "a dark bar beside the canvas";
    EXPECT_LT(png.at(1820, 540).r, 60);
}

TEST_F(OffscreenTest, APictureIsLoadedThroughTheResourcesAndTinted) {
    ASSERT_TRUE(worldWithPicture("1", 16, 16, {0x20, 0x40, 0xF0}));

    panel("plain", {-200, 0, 200, 200}, Color::rgb(0xFFFFFF)).getComponent<Image>()->setPicture("pictures/1");
    // The image colour multiplies the picture channel by channel: 0x20 × 1 stays 0x20, 0x40 × 0.5
    // becomes 0x20, and 0xF0 × 0 becomes 0.
    panel("tinted", {200, 0, 200, 200}, Color{1, 0.5f, 0, 1}).getComponent<Image>()->setPicture("pictures/1");
    panel("missing", {0, 500, 200, 200}, kGreen).getComponent<Image>()->setPicture("pictures/2");
    OffscreenCanvas canvas(1080, 1920);
    canvas.draw(world());
    // The second draw is what gives the count below its meaning: a report on every draw would make
    // it 2.
    canvas.draw(world());
    auto file = dir_ / "pictures.png";
    ASSERT_TRUE(canvas.savePng(file));
    Png png(file);
    ASSERT_TRUE(png);
    SDL_Point plain = canvasPixel(-200, 0), tinted = canvasPixel(200, 0), missing = canvasPixel(0, 500);
    EXPECT_TRUE(png.at(plain.x, plain.y).near({0x20, 0x40, 0xF0}, 4)) << png.at(plain.x, plain.y);
    EXPECT_TRUE(png.at(tinted.x, tinted.y).near({0x20, 0x20, 0x00}, 4)) << png.at(tinted.x, tinted.y);
    EXPECT_TRUE(png.at(missing.x, missing.y).near(kGreenPixel, 4)) << "a missing picture leaves its colour";
    int reports = 0;
    for (const std::string& line : log().lines()) reports += line == "picture not found: pictures/2";
    EXPECT_EQ(reports, 1) << "reported once, not every frame";
}

TEST_F(OffscreenTest, APictureKeepsItsProportionsOnlyWhenAsked) {
    ASSERT_TRUE(worldWithPicture("wide", 32, 16, {0xE0, 0x20, 0x20}));

    // The picture is twice as wide as it is high. Stretched, it fills the whole 400 by 400 square;
    // with its proportions kept it is 400 by 200, so y = 180 is red on the left and white on the
    // right, while (430, 0) is red in both directions of that wider side.
    panel("stretched", {-250, 0, 400, 400}, Color::rgb(0xFFFFFF)).getComponent<Image>()->setPicture("pictures/wide");
    Image& kept = *panel("kept", {250, 0, 400, 400}, Color::rgb(0xFFFFFF)).getComponent<Image>();
    kept.setPicture("pictures/wide");
    kept.preserveAspect = true;
    OffscreenCanvas canvas(1080, 1920);
    canvas.draw(world());
    auto file = dir_ / "aspect.png";
    ASSERT_TRUE(canvas.savePng(file));
    Png png(file);
    ASSERT_TRUE(png);
    const Rgb red{0xE0, 0x20, 0x20};
    struct Probe {
        float x, y;
        bool red;
    } probes[] = {{-250, 0, true}, {-250, 180, true}, {250, 0, true}, {430, 0, true}, {250, 180, false},
                  {250, -180, false}};
    for (const Probe& p : probes) {
        SDL_Point at = canvasPixel(p.x, p.y);
        EXPECT_EQ(png.at(at.x, at.y).near(red, 6), p.red) << p.x << ", " << p.y << ": " << png.at(at.x, at.y);
    }
}

TEST_F(OffscreenTest, AFocusedFieldIsReportedWithItsRectangle) {
    Object& o = world().create("name");
    o.transform().localPosition = {0, -200, 0};
    o.transform().size = {600, 120};
    auto& field = o.addComponent<InputField>();
    field.placeholder = "이름";
    // The output is half size on purpose: the field's rectangle is still expected in world units,
    // with a centre of -200 and a width of 600.
    OffscreenCanvas canvas(540, 960);
    canvas.draw(world());
    EXPECT_FALSE(canvas.renderer().focusedField());
    field.focused = true;
    // The renderer learns of the focus while drawing, so the world is drawn again before
    // focusedField is read.
    canvas.draw(world());
    ASSERT_TRUE(canvas.renderer().focusedField());
    EXPECT_FLOAT_EQ(canvas.renderer().focusedField()->cy, -200);
    EXPECT_FLOAT_EQ(canvas.renderer().focusedField()->w, 600);
}

TEST_F(OffscreenTest, TheCompositionShowsOnlyWhileItsFieldHasFocus) {
    Object& o = world().create("name");
    o.transform().size = {600, 120};
    auto& field = o.addComponent<InputField>();
    // The composition is set before both renders, so focus is the one thing that differs between
    // the two pictures.
    field.composition = "가나";
    Png unfocused = render();
    field.focused = true;
    Png focused = render();
    ASSERT_TRUE(unfocused && focused);
    // Well inside the border (the box spans x 240..840, y 900..1020 on the canvas).
    EXPECT_TRUE(unfocused.ink(290, 925, 790, 995).empty());
    Png::Box ink = focused.ink(290, 925, 790, 995);
    ASSERT_FALSE(ink.empty());
    EXPECT_GT(ink.right - ink.left, 60) << "two syllables and the caret, not the caret alone";
}

TEST_F(OffscreenTest, AnUnwritableFileIsReportedNotThrown) {
    panel("red", {0, 0, 200, 200}, kRed);
    // renderToPng does not create the missing folder; it returns false and leaves at least one
    // line in the log.
    EXPECT_FALSE(renderToPng(world(), dir_ / "no-such-folder" / "shot.png"));
    EXPECT_FALSE(log().lines().empty());
}

}  // namespace
}  // namespace sb
