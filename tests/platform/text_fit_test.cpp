#include "platform/appearance.hpp"
#include "platform/shown_texts.hpp"
#include "platform/text_fit.hpp"
#include "platform/text_overflow.hpp"
#include "platform/widgets.hpp"
#include "support/world_fixture.hpp"

#include "platform/utf8.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

// Every character as wide as the size, lines a size and a half apart: easy sums.
class SquareLetters : public TextMeasure {
public:
    float textWidth(const std::string& text, float size, bool) override { return size * utf8::length(text); }
    float lineSkip(float size, bool) override { return size * 1.5f; }
};

struct FitCase {
    const char* what;
    const char* text;
    float base, grown;
    Vec2 box;
    float size;  // set at
    std::size_t lines;
    bool fits;
};

TEST(FitText, GrowsWhereTheBoxHasRoomAndShrinksBackNoFurtherThanItsBuiltSize) {
    const FitCase cases[] = {
        {"room for the grown size", "가나다", 50, 70, {300, 100}, 70, 1, true},
        {"as wide as the box", "가나다", 50, 70, {210, 70}, 70, 1, true},
        {"the largest whole size that fits the width", "가나다라", 50, 70, {240, 100}, 60, 1, true},
        {"wrapped onto a second line where that fits", "가나 다라", 50, 70, {150, 200}, 70, 2, true},
        {"two lines too tall: the largest size on one", "가나 다라", 50, 70, {260, 100}, 52, 1, true},
        {"not even the built size fits", "가나다라마바", 50, 70, {200, 60}, 50, 2, false},
        {"one line when the box has no width", "가나다라마바사", 50, 70, {0, 80}, 70, 1, true},
        {"no growth asked", "가나", 50, 50, {60, 40}, 50, 2, false},
        {"a whole word rather than a larger broken one", "가나다라", 50, 70, {200, 300}, 50, 1, true},
    };
    SquareLetters measure;
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        FittedText f = fitText(c.text, c.base, c.grown, false, c.box, measure);
        EXPECT_EQ(f.size, c.size);
        EXPECT_EQ(f.lines.size(), c.lines);
        EXPECT_EQ(f.fits, c.fits);
    }
}

TEST(FitText, ReadingTextsGrowUpToTheCeilingAndDisplayTextsKeepTheirSize) {
    EXPECT_EQ(grownSize(56, 1), 56);
    EXPECT_FLOAT_EQ(grownSize(56, 1.4f), 78.4f);
    EXPECT_EQ(grownSize(70, 1.4f), kGrowthCeiling);
    EXPECT_EQ(grownSize(140, 1.4f), 140);
}

TEST(AppearanceColors, StrongColorsSwapThePaletteKeepingOpacityAndLeaveOtherColoursAlone) {
    Appearance look;
    const Color ink = Color::rgb(0x1F1F1F), other = Color::rgb(0x123456);
    EXPECT_EQ(look.shown(ink), ink);
    look.setStrongColors({{0x1F1F1F, Color::rgb(0x000000)}});
    EXPECT_EQ(look.shown(ink), Color::rgb(0x000000));
    EXPECT_EQ(look.shown(Color::rgb(0x1F1F1F, 0.5f)), Color::rgb(0x000000, 0.5f)) << "a fading text keeps fading";
    EXPECT_EQ(look.shown(other), other);
    look.useNormalColors();
    EXPECT_EQ(look.shown(ink), ink);
}

Object& makeLabel(World& world, Object* parent, const std::string& name, const std::string& text, Rect r, float size) {
    Object& o = world.create(name, parent);
    o.transform().localPosition = {r.cx, r.cy, 0};
    o.transform().size = {r.w, r.h};
    auto& t = o.addComponent<Text>();
    t.set(text);
    t.fontSize = size;
    return o;
}

class GrownLabels : public test::WorldTest {
protected:
    Text& label(const std::string& text, Vec2 box, float size = 50) {
        return *makeLabel(world(), nullptr, text, text, {0, 0, box.x, box.y}, size).getComponent<Text>();
    }
    float shownSize(const Text& t) { return fitLabel(t.object(), t, measure).size; }
    SquareLetters measure;
};

// Side by side, the labels of a row are set at the size the tightest of them fits, not each as
// large as its own box allows; a hidden one holds nobody back.
TEST_F(GrownLabels, ARowGrowsToTheLargestSizeEveryShownLabelFits) {
    world().appearance().setTextScale(1.4f);  // 50 grows to 70
    Text& roomy = label("가나", {300, 100});
    Text& wide = label("가나다", {300, 100});
    Text& tight = label("가나다라마", {300, 100});  // 60 across its 300
    Text& hidden = label("가나다라마바사아", {300, 100});
    EXPECT_EQ(shownSize(roomy), 70) << "alone, each grows as far as its box allows";
    EXPECT_EQ(shownSize(tight), 60);
    shareOneSize({&roomy, &wide, &tight, &hidden});
    hidden.object().setActive(false);
    for (const Text* t : {&roomy, &wide, &tight}) EXPECT_FLOAT_EQ(shownSize(*t), 60) << t->text();
    hidden.object().setActive(true);
    EXPECT_FLOAT_EQ(shownSize(roomy), 50) << "shown again, the widest label keeps the row at its built size";
    world().appearance().setTextScale(1);
    for (const Text* t : {&roomy, &wide, &tight}) EXPECT_EQ(shownSize(*t), 50) << "at the built size nothing grows";
}

// A title over a sub-heading over a paragraph: the ceiling of reading texts would set the first two
// alike; as headings they keep their order at every text size.
TEST_F(GrownLabels, HeadingsStayLargerThanWhatTheyHeadAtEveryTextSize) {
    Text& title = label("제목", {1000, 0}, 84);
    Text& sub = label("작은 제목", {1000, 0}, 68);
    Text& body = label("본문", {1000, 0}, 56);
    for (float scale : {1.0f, 1.2f, 1.4f}) {
        SCOPED_TRACE(scale);
        world().appearance().setTextScale(scale);
        title.heading = sub.heading = false;
        if (scale == 1.4f)
            EXPECT_EQ(shownSize(title), shownSize(sub)) << "unmarked, the ceiling sets the title and the sub-heading alike";
        title.heading = sub.heading = true;
        EXPECT_FLOAT_EQ(shownSize(title), 84 * scale);
        EXPECT_FLOAT_EQ(shownSize(sub), 68 * scale);
        EXPECT_GT(shownSize(sub), shownSize(body));
    }
    world().appearance().setTextScale(1.4f);
    Text& narrow = label("제목", {200, 0}, 84);
    narrow.heading = true;
    EXPECT_EQ(shownSize(narrow), 100) << "a heading still grows no wider than its box";
}

class TextFaults : public test::WorldTest {
protected:
    Object& label(Object* parent, const std::string& name, const std::string& text, Rect r, float size = 50) {
        return makeLabel(world(), parent, name, text, r, size);
    }
    Object& panel(Object* parent, const std::string& name, Rect r, Color c) {
        Object& o = world().create(name, parent);
        o.transform().localPosition = {r.cx, r.cy, 0};
        o.transform().size = {r.w, r.h};
        o.addComponent<Image>().color = c;
        return o;
    }
    std::string fault() {
        auto f = firstTextFault(world(), measure);
        return f ? f->path + ": " + f->why : "";
    }
    SquareLetters measure;
};

TEST_F(TextFaults, NamesTheFirstTextThatDoesNotFitRunsOffOrOverlapsByItsPath) {
    Object& screen = panel(nullptr, "screen", {0, 0, 1080, 1920}, Color::rgb(0xFFFFFF));
    label(&screen, "fine", "가나다", {0, 500, 400, 100});
    EXPECT_EQ(fault(), "");

    Object& tight = label(&screen, "tight", "가나다라마바사아", {0, 300, 200, 60});
    EXPECT_THAT(fault(), ::testing::StartsWith("screen/tight: does not fit its box of 200 x 60"));
    tight.setActive(false);

    Object& edge = label(&screen, "edge", "가나다", {500, 0, 0, 60});
    EXPECT_EQ(fault(), "screen/edge: runs off the screen");
    edge.setActive(false);

    label(&screen, "over", "가나", {40, 500, 400, 100});
    EXPECT_THAT(fault(), ::testing::StartsWith("screen/over: overlaps screen/fine"));
}

TEST_F(TextFaults, TextsUnderAPopupOrHiddenByAPanelAreNotComparedWithWhatLiesOverThem) {
    Object& screen = panel(nullptr, "screen", {0, 0, 1080, 1920}, Color::rgb(0xFFFFFF));
    label(&screen, "below", "가나다", {0, 0, 400, 100});
    Object& popup = panel(nullptr, "popup", {0, 0, 1080, 1920}, Color{0, 0, 0, 0.5f});
    Object& card = panel(&popup, "card", {0, 0, 800, 600}, Color::rgb(0xFFFFFF));
    label(&card, "above", "가나다", {0, 0, 400, 100});
    EXPECT_EQ(fault(), "") << "the popup's text lies over the screen's, not beside it";

    popup.setActive(false);
    Object& mark = panel(&screen, "mark", {0, 0, 600, 300}, Color::rgb(0xB3261E));
    label(&mark, "glyph", "X", {0, 0, 300, 300}, 200);
    EXPECT_EQ(fault(), "") << "the mark's cover hides the text it lies on";
    mark.getComponent<Image>()->color.a = 0.5f;
    EXPECT_THAT(fault(), ::testing::StartsWith("screen/mark/glyph: overlaps screen/below"));
}

}  // namespace
}  // namespace sb
