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

}  // namespace
}  // namespace sb
