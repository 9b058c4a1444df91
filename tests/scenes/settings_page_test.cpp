#include "scenes/settings_page.hpp"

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

}  // namespace
}  // namespace sb
