#include "platform/sdl/font_measure.hpp"
#include "platform/shown_texts.hpp"
#include "services/appearance_choice.hpp"
#include "services/stack_layout.hpp"
#include "services/ui_builders.hpp"
#include "support/world_fixture.hpp"

#include <gtest/gtest.h>

namespace sb {
namespace {

constexpr float kLineWidth = 880;

// Lines as a reading page stacks them: a short heading, then paragraphs the old estimate took
// for a line longer than they are, or that mix digits, Latin letters and a line break.
struct Line {
    const char* text;
    float size;
    bool bold;
};
const Line kLines[] = {
    {"- 몸을 움직이세요", ui::sizes::heading, true},
    {"일주일에 세 번 이상, 한 번에 30분쯤 걸어 보세요. 숨이 조금 찰 만큼 걷는 것이 좋습니다. 무릎이 "
     "불편하면 의자에 앉아서 하는 체조도 좋습니다.",
     ui::sizes::body, false},
    {"신문이나 책을 소리 내어 읽고, 하루 일을 짧게 적어 보세요. 새로운 것을 배우는 일도 머리를 깨웁니다.",
     ui::sizes::body, false},
    {"보건소 치매안심센터(국번 없이 1899-9988)에서 검사를 받을 수 있습니다.\n가족과 함께 가세요.",
     ui::sizes::body, false},
};

class StackedText : public test::WorldTest, public ::testing::WithParamInterface<int> {
protected:
    // The lines stacked in one block at text size SIZE, laid out as a frame would.
    std::vector<Object*> stack(int textSize) {
        applyAppearance(world(), textSize, false);
        Object& block = world().create("block");
        ui::place(block, {0, 0, 960, 200});
        auto& layout = block.addComponent<StackLayout>();
        layout.fitText = true;
        std::vector<Object*> labels;
        for (const Line& l : kLines)
            labels.push_back(&ui::label(world(), block, "line", l.text, {0, 0, kLineWidth, 80}, l.size, ui::colors::ink,
                                        Align::Left, l.bold));
        layout.arrange();
        return labels;
    }
    FontMeasure measure_;
};

// With the backend's font each line's box holds its text at the size the person chose, with less
// than a line to spare: no blank line under a short heading, none cut from a long paragraph.
TEST_P(StackedText, TheFontsMeasureGivesEachTextItsLinesAndNoMore) {
    world().setTextMeasure(&measure_);
    const std::vector<Object*> labels = stack(GetParam());
    for (Object* label : labels) {
        const Text& text = *label->getComponent<Text>();
        const FittedText drawn = fitLabel(*label, text, measure_);
        const float grown = grownSize(text.fontSize, world().appearance().textScale());
        EXPECT_TRUE(drawn.fits) << text.text();
        EXPECT_EQ(drawn.size, grown) << text.text() << ": shown at the chosen size, not shrunk to fit";
        EXPECT_FLOAT_EQ(label->transform().size.y,
                        static_cast<float>(drawn.lines.size()) * measure_.lineSkip(grown, text.bold))
            << text.text() << ": a line's spacing for each line drawn, and not one more";
    }
    EXPECT_EQ(fitLabel(*labels[0], *labels[0]->getComponent<Text>(), measure_).lines.size(), 1u) << "the short heading";
}

// Without a backend (the build without desktop backends) the estimate may leave room, but never
// too little: every line shows whole at the chosen size.
TEST_P(StackedText, TheEstimateWithoutAFontNeverCutsAText) {
    for (Object* label : stack(GetParam())) {
        const Text& text = *label->getComponent<Text>();
        const FittedText drawn = fitLabel(*label, text, measure_);
        EXPECT_TRUE(drawn.fits) << text.text();
        EXPECT_EQ(drawn.size, grownSize(text.fontSize, world().appearance().textScale())) << text.text();
    }
}

INSTANTIATE_TEST_SUITE_P(TextSizes, StackedText, ::testing::Values(0, kLargestTextSize),
                         [](const auto& info) { return info.param == 0 ? "Normal" : "Largest"; });

}  // namespace
}  // namespace sb
