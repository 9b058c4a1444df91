#include "scenes/settings_page.hpp"

#include "platform/sdl/font_measure.hpp"
#include "platform/shown_texts.hpp"
#include "services/ui_builders.hpp"
#include "support/scene_fixture.hpp"

#include <gtest/gtest.h>

namespace sb {
namespace {

const Color kLit = ui::colors::action;

class SettingsPage : public test::MainMenuSceneTest {
protected:
    void open() {
        ASSERT_TRUE(press("menuhome/settingsBtn"));
        ASSERT_TRUE(active("settingsPage"));
    }
    // The options of a row whose button is lit.
    std::vector<std::string> lit(World& w, const std::string& row) {
        std::vector<std::string> shown;
        for (const auto& child : resolvePath(w, "settingsPage/settingsList/content/" + row).children())
            if (auto* image = child->getComponent<Image>(); image && child->getComponent<Button>() && image->color == kLit)
                shown.push_back(child->getComponentInChildren<Text>()->text());
        return shown;
    }
};

TEST_F(SettingsPage, OpensFromHomeShowingTheDefaultPaceAndLeadsBackHome) {
    open();
    EXPECT_FALSE(active("menuhome"));
    EXPECT_EQ(lit(world(), "paceRow"), std::vector<std::string>{"보통"});
    press("settingsPage/titleBar/homeBtn");
    EXPECT_TRUE(active("menuhome"));
    EXPECT_FALSE(active("settingsPage"));
}

TEST_F(SettingsPage, AChoiceIsStoredAtOnceShownAndKeptAcrossARestart) {
    open();
    press("settingsPage/settingsList/content/paceRow/option1");
    EXPECT_EQ(world().preferences().getInt("gamePace"), 1);
    EXPECT_EQ(lit(world(), "paceRow"), std::vector<std::string>{"넉넉하게"});
    world().preferences().flush();

    HeadlessWorld next = restarted("mainmenu");
    resolvePath(*next.world, "menuhome/settingsBtn").getComponent<Button>()->press();
    EXPECT_EQ(lit(*next.world, "paceRow"), std::vector<std::string>{"넉넉하게"});
}

TEST_F(SettingsPage, AValueChangedWhileThePageWasClosedShowsWhenItOpensAndABadOneShowsTheDefault) {
    open();
    press("settingsPage/titleBar/homeBtn");
    world().preferences().setInt("gamePace", 2);
    open();
    EXPECT_EQ(lit(world(), "paceRow"), std::vector<std::string>{"시간 제한\n없이"});

    press("settingsPage/titleBar/homeBtn");
    world().preferences().setInt("gamePace", 42);
    open();
    EXPECT_EQ(lit(world(), "paceRow"), std::vector<std::string>{"보통"});
}

TEST_F(SettingsPage, SoundLevelsStepWithinTheirRangeAndHoldAtOnceForMusicAndEffects) {
    world().audio().playMusic({"sounds/bgm", 60}, true, 0.6f);
    open();
    const std::string row = "settingsPage/settingsList/content/";
    EXPECT_EQ(text(row + "effectsRow/levelText"), "100%");
    press(row + "effectsRow/raiseBtn");
    EXPECT_EQ(text(row + "effectsRow/levelText"), "100%") << "nothing above full";
    for (int i = 0; i < 3; ++i) press(row + "effectsRow/lowerBtn");
    EXPECT_EQ(text(row + "effectsRow/levelText"), "70%");
    EXPECT_EQ(world().preferences().getInt("effectsVolume"), 70);
    EXPECT_FLOAT_EQ(audio().oneShots("sounds/click").back().volume, 0.7f) << "the click sounds at the level just chosen";

    for (int i = 0; i < 12; ++i) press(row + "musicRow/lowerBtn");
    EXPECT_EQ(text(row + "musicRow/levelText"), "0%");
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0) << "the music playing follows at once";
    press(row + "musicRow/raiseBtn");
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.6f * 0.1f);

    press(row + "muteRow/option1");
    EXPECT_EQ(lit(world(), "muteRow"), std::vector<std::string>{"끄기"});
    EXPECT_EQ(audio().levels(), (AudioLevels{0, 0, 0}));
    press(row + "muteRow/option0");
    EXPECT_EQ(audio().levels(), (AudioLevels{0.1f, 0.7f, 1}));
    press(row + "muteRow/option1");
    world().preferences().flush();

    HeadlessWorld next = restarted("mainmenu");
    EXPECT_EQ(next.audio->levels(), (AudioLevels{0, 0, 0})) << "the app starts with the sound as it was left";
}

// The text size is chosen on this very page: each note then takes the lines it needs at the new
// size, never shrunk back to the old one, and its row grows or shrinks with it, the caption above
// the note and the buttons below it.
TEST_F(SettingsPage, EachRowMakesRoomForItsNoteAtTheTextSizeJustChosen) {
    FontMeasure measure;
    world().setTextMeasure(&measure);
    open();
    const std::string rows = "settingsPage/settingsList/content/";
    for (const char* size : {"option2", "option0", "option1"}) {
        press(rows + "textSizeRow/" + size);
        frames(1);
        for (auto [row, buttonName] :
             {std::pair{"paceRow", "option0"}, {"effectsRow", "lowerBtn"}, {"textSizeRow", "option0"}}) {
            const std::string at = std::string(size) + ", " + row;
            const Transform& box = this->at(rows + row).transform();
            const Transform& caption = this->at(rows + row + "/caption").transform();
            const Transform& note = this->at(rows + row + "/note").transform();
            const Transform& button = this->at(rows + row + "/" + buttonName).transform();
            const Text& noteText = *this->at(rows + row + "/note").getComponent<Text>();
            const FittedText drawn = fitLabel(this->at(rows + row + "/note"), noteText, measure);
            EXPECT_EQ(drawn.size, grownSize(noteText.fontSize, world().appearance().textScale())) << at;
            EXPECT_TRUE(drawn.fits) << at;
            EXPECT_GE(caption.localPosition.y - caption.size.y / 2, note.localPosition.y + note.size.y / 2) << at;
            EXPECT_GE(note.localPosition.y - note.size.y / 2, button.localPosition.y + button.size.y / 2) << at;
            EXPECT_LE(caption.localPosition.y + caption.size.y / 2, box.size.y / 2) << at;
            EXPECT_GE(button.localPosition.y - button.size.y / 2, -box.size.y / 2) << at;
        }
    }
    world().setTextMeasure(nullptr);
}

}  // namespace
}  // namespace sb
