#include "platform/object_path.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/shown_texts.hpp"
#include "services/ui_builders.hpp"
#include "support/main_menu_world.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

bool press(World& world, const std::string& path) { return resolvePath(world, path).getComponent<Button>()->press(); }

float drawnSize(World& world, const std::string& path, OffscreenCanvas& canvas) {
    Object& o = resolvePath(world, path);
    return fitLabel(o, *o.getComponent<Text>(), canvas.measure()).size;
}

TEST(AppearanceSettings, AChoiceShowsAtOnceOnTheScreensAlreadyBuiltAndHoldsAfterARestart) {
    const auto dataDir = test::freshTempDir("appearance");
    OffscreenCanvas canvas(1080, 1920);
    {
        HeadlessWorld hw = test::mainMenuWorld(dataDir);
        World& world = *hw.world;
        const std::string greeting = "menuhome/greeting";
        const float built = resolvePath(world, greeting).getComponent<Text>()->fontSize;
        EXPECT_EQ(drawnSize(world, greeting, canvas), built);
        EXPECT_FALSE(world.appearance().strongColors());

        ASSERT_TRUE(press(world, "menuhome/settingsBtn"));
        ASSERT_TRUE(press(world, "textSizeRow/option2"));
        ASSERT_TRUE(press(world, "contrastRow/option1"));
        EXPECT_GT(drawnSize(world, greeting, canvas), built) << "the home panel, built before, reads larger";
        EXPECT_EQ(world.appearance().shown(ui::colors::ink), ui::strongColors::ink);
        EXPECT_EQ(world.appearance().shown(ui::colors::action), ui::strongColors::action);
        world.applicationQuit();
    }
    HeadlessWorld again = test::mainMenuWorld(dataDir);
    EXPECT_FLOAT_EQ(again.world->appearance().textScale(), 1.4f);
    EXPECT_TRUE(again.world->appearance().strongColors());

    ASSERT_TRUE(press(*again.world, "menuhome/settingsBtn"));
    EXPECT_EQ(resolvePath(*again.world, "textSizeRow/option2").getComponent<Image>()->color, ui::colors::action)
        << "the page shows the size kept";
    ASSERT_TRUE(press(*again.world, "textSizeRow/option0"));
    ASSERT_TRUE(press(*again.world, "contrastRow/option0"));
    EXPECT_FLOAT_EQ(again.world->appearance().textScale(), 1.0f);
    EXPECT_FALSE(again.world->appearance().strongColors());
}

}  // namespace
}  // namespace sb
