#include "platform/sdl/font_measure.hpp"
#include "platform/shown_texts.hpp"
#include "services/appearance_choice.hpp"
#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

// Buttons that stand side by side on a page, and the presses from the home panel that show them.
struct ButtonRow {
    std::vector<std::string> open;
    std::vector<std::string> buttons;
};

class ButtonRows : public test::MainMenuSceneTest {
protected:
    ButtonRows() {
        applyAppearance(world(), kLargestTextSize, false);
        world().setTextMeasure(&measure_);
    }
    ~ButtonRows() override { world().setTextMeasure(nullptr); }
    float shown(const std::string& button) {
        const Text& t = *at(button).getComponentInChildren<Text>();
        return fitLabel(t.object(), t, measure_).size;
    }
    float alone(const std::string& button) {
        const Text& t = *at(button).getComponentInChildren<Text>();
        return fitLabelAt(t.object(), t, ownGrownSize(t), measure_).size;
    }
    FontMeasure measure_;
};

// At the largest text size the labels of one row are drawn at one size: the largest every one of
// them fits, so the tightest label sets it and none stands out from its neighbours.
TEST_F(ButtonRows, EachRowsLabelsShareTheSizeItsTightestLabelFits) {
    const ButtonRow rows[] = {
        {{"recordsRoomBtn"}, {"recordsRoom/titleBar/backBtn", "recordsRoom/titleBar/homeBtn"}},
        {{}, {"recordsRoom/scoresBtn", "recordsRoom/attendanceBtn", "recordsRoom/weekBtn"}},
        {{"recordsRoom/titleBar/homeBtn", "actiRoomBtn", "alarmBtn"},
         {"alarmRoom/titleBar/backBtn", "alarmRoom/titleBar/homeBtn"}},
        {{"alarmRoom/titleBar/homeBtn", "settingsBtn"},
         {"textSizeRow/option0", "textSizeRow/option1", "textSizeRow/option2"}},
        {{}, {"musicRow/lowerBtn", "musicRow/raiseBtn"}},
    };
    for (const ButtonRow& row : rows) {
        for (const std::string& press : row.open) ASSERT_TRUE(this->press(press)) << press;
        frames(2);
        SCOPED_TRACE(row.buttons.front());
        float tightest = alone(row.buttons.front());
        for (const std::string& b : row.buttons) {
            ASSERT_TRUE(active(b)) << b;
            tightest = std::min(tightest, alone(b));
        }
        for (const std::string& b : row.buttons) EXPECT_FLOAT_EQ(shown(b), tightest) << b;
    }
    EXPECT_GT(shown("textSizeRow/option0"), at("textSizeRow/option0").getComponentInChildren<Text>()->fontSize)
        << "a row with room still grows";
}

}  // namespace
}  // namespace sb
