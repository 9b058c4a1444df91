#include "account/signed_in_member.hpp"
#include "platform/sdl/font_measure.hpp"
#include "platform/shown_texts.hpp"
#include "services/appearance_choice.hpp"
#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

// Buttons that stand side by side on a page, and the presses that show them. A box reached only
// after a long walk (the answers of a whole questionnaire) is shown directly.
struct ButtonRow {
    std::vector<std::string> open;
    std::vector<std::string> buttons;
    std::string shownDirectly = {};
};

// At the largest text size the labels of one row are drawn at one size: the largest every one of
// them fits, so the tightest label sets it and none stands out from its neighbours.
template <class Scene>
class ButtonRowsOn : public Scene {
protected:
    ButtonRowsOn() {
        applyAppearance(this->world(), kLargestTextSize, false);
        this->world().setTextMeasure(&measure_);
    }
    ~ButtonRowsOn() override { this->world().setTextMeasure(nullptr); }
    const Text& labelOf(const std::string& button) {
        return *this->at(button).template getComponentInChildren<Text>();
    }
    float shown(const std::string& button) {
        const Text& t = labelOf(button);
        return fitLabel(t.object(), t, measure_).size;
    }
    float alone(const std::string& button) {
        const Text& t = labelOf(button);
        return fitLabelAt(t.object(), t, ownGrownSize(t), measure_).size;
    }
    void expectEachRowSharesOneSize(const std::vector<ButtonRow>& rows) {
        for (const ButtonRow& row : rows) {
            for (const std::string& press : row.open) ASSERT_TRUE(this->press(press)) << press;
            if (!row.shownDirectly.empty()) this->at(row.shownDirectly).setActive(true);
            this->frames(2);
            SCOPED_TRACE(row.buttons.front());
            // Joined as exactly this row, even where each label alone would reach the same size.
            const std::shared_ptr<const TextRow> joined = labelOf(row.buttons.front()).row;
            if (!joined) {
                ADD_FAILURE() << "not joined into a row";
                continue;
            }
            EXPECT_EQ(joined->labels.size(), row.buttons.size());
            float tightest = alone(row.buttons.front());
            for (const std::string& b : row.buttons) {
                ASSERT_TRUE(this->active(b)) << b;
                EXPECT_EQ(labelOf(b).row, joined) << b;
                tightest = std::min(tightest, alone(b));
            }
            for (const std::string& b : row.buttons) EXPECT_FLOAT_EQ(shown(b), tightest) << b;
        }
    }
    FontMeasure measure_;
};

using ButtonRows = ButtonRowsOn<test::MainMenuSceneTest>;
using TitleButtonRows = ButtonRowsOn<test::TitleSceneTest>;

TEST_F(ButtonRows, EachRowsLabelsShareTheSizeItsTightestLabelFits) {
    const std::string alarm = "alarmRoom/alarmScroll/content/alarmSetParent/alarmSet1";
    expectEachRowSharesOneSize({
        {{"quitBtn"}, {"QBox/card/yesBtn", "QBox/card/noBtn"}},
        {{"QBox/card/noBtn", "recordsRoomBtn"}, {"recordsRoom/titleBar/backBtn", "recordsRoom/titleBar/homeBtn"}},
        {{}, {"recordsRoom/scoresBtn", "recordsRoom/attendanceBtn", "recordsRoom/weekBtn"}},
        {{"recordsRoom/titleBar/homeBtn", "gameRoomBtn", "game1Btn"},
         {"QuizAntonymEntry/easyBtn", "QuizAntonymEntry/hardBtn"}},
        {{"game1/titleBar/homeBtn", "actiRoomBtn", "alarmBtn"},
         {"alarmRoom/titleBar/backBtn", "alarmRoom/titleBar/homeBtn"}},
        {{alarm + "/plusBtn"}, {alarm + "/group/amBtn", alarm + "/group/pmBtn"}},
        {{"alarmRoom/titleBar/homeBtn"}, {"consentPop/card/agreeBtn", "consentPop/card/declineBtn"}, "consentPop"},
        {{"consentPop/card/declineBtn", "settingsBtn"},
         {"textSizeRow/option0", "textSizeRow/option1", "textSizeRow/option2"}},
        {{}, {"musicRow/lowerBtn", "musicRow/raiseBtn"}},
    });
    EXPECT_GT(shown("textSizeRow/option0"), at("textSizeRow/option0").getComponentInChildren<Text>()->fontSize)
        << "a row with room still grows";
}

TEST_F(ButtonRows, AMembersRowsShareOneSizeToo) {
    SignedInMember::signIn(world(), "kim_01", "김영희", "");
    world().loadScene("mainmenu");
    world().applySceneChange();
    expectEachRowSharesOneSize({
        {{}, {"myInfoBtn", "quitBtn"}},
        {{"myInfoBtn", "deleteAskBtn"}, {"deleteBox/card/deleteBtn", "deleteBox/card/cancelBtn"}},
    });
}

TEST_F(TitleButtonRows, EachRowsLabelsShareTheSizeItsTightestLabelFits) {
    expectEachRowSharesOneSize({
        {{}, {"loginUI/rememberBtn", "loginUI/pinHelpBtn"}},
        {{}, {"loginUI/pwSearchBtn", "loginUI/registerScreenBtn"}},
        {{"quitBtn"}, {"SBox/card/yesBtn", "SBox/card/noBtn"}},
        {{"SBox/card/noBtn", "registerScreenBtn", "joinBtn"}, {"JoinPop1/stopBtn", "JoinPop1/nextBtn"}},
        {{"JoinPop1/stopBtn"}, {"GoQBox/card/yesBtn", "GoQBox/card/noBtn"}},
    });
}

}  // namespace
}  // namespace sb
