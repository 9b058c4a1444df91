#include "scenes/game_catalog.hpp"
#include "scenes/game_screens.hpp"
#include "services/round_frame.hpp"
#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

int objectsNamed(const Object& o, const std::string& name) {
    int n = o.alive() && o.name() == name;
    for (auto& c : o.children()) n += objectsNamed(*c, name);
    return n;
}

// The panel's behaviours, and the game's where it sits lower down (on a play area).
std::vector<Behaviour*> behavioursOn(Object& panel) {
    std::vector<Behaviour*> found;
    for (auto& c : panel.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) found.push_back(b);
    if (auto* game = panel.getComponentInChildren<RoundGame>(); game && &game->object() != &panel) found.push_back(game);
    return found;
}

class GameScreensScene : public test::MainMenuSceneTest {
protected:
    int screensNamed(const std::string& behaviour) {
        int n = 0;
        for (Object* r : world().roots()) n += objectsNamed(*r, behaviour);
        return n;
    }
    std::vector<std::pair<const GameGroup*, const GameEntry*>> playable() {
        std::vector<std::pair<const GameGroup*, const GameEntry*>> out;
        for (const GameGroup& g : gameGroups())
            for (const GameEntry& e : g.games)
                if (gameScreenBuilders().count(e.behaviour)) out.emplace_back(&g, &e);
        return out;
    }
};

TEST_F(GameScreensScene, EveryPlayableEntryBuildsItsScreenOnceWhenFirstOpenedAndTheGameWakesOnShowing) {
    ASSERT_FALSE(playable().empty());
    for (auto [group, game] : playable())
        EXPECT_EQ(screensNamed(game->behaviour), 0) << game->behaviour << " is built before it is opened";

    for (int visit = 0; visit < 2; ++visit)
        for (auto [group, game] : playable()) {
            const std::string entry = game->behaviour + "Entry/" + (game->twoLevels ? "easyBtn" : "startBtn");
            press("gameRoomBtn");
            press(group->panel + "Btn");
            ASSERT_TRUE(press(entry)) << entry;
            EXPECT_EQ(screensNamed(game->behaviour), 1) << game->behaviour;
            EXPECT_TRUE(active(game->behaviour)) << game->behaviour;
            EXPECT_FALSE(active(group->panel)) << game->behaviour;
            EXPECT_TRUE(active("gameStartPopUp")) << game->behaviour;
            auto games = behavioursOn(at(game->behaviour));
            ASSERT_FALSE(games.empty()) << game->behaviour << " has no behaviour on its panel";
            for (Behaviour* b : games) EXPECT_TRUE(b->awoken()) << game->behaviour;

            ASSERT_TRUE(press(game->behaviour + "/titleBar/backBtn")) << game->behaviour;
            EXPECT_FALSE(active(game->behaviour)) << game->behaviour;
            EXPECT_TRUE(active(group->panel)) << game->behaviour;
            press(group->panel + "/titleBar/backBtn");
        }
}

// A script may name a screen nobody has opened yet: it is built then, hidden and still asleep.
TEST_F(GameScreensScene, APathToAnUnopenedScreenBuildsItHiddenAndItsEntryStillWakesIt) {
    auto [group, game] = playable().front();
    Object& panel = at(game->behaviour + "/titleBar/backBtn");
    EXPECT_FALSE(panel.activeInHierarchy());
    for (Behaviour* b : behavioursOn(at(game->behaviour))) EXPECT_FALSE(b->awoken()) << game->behaviour;

    press("gameRoomBtn");
    press(group->panel + "Btn");
    press(game->behaviour + "Entry/" + (game->twoLevels ? "easyBtn" : "startBtn"));
    EXPECT_EQ(screensNamed(game->behaviour), 1);
    EXPECT_TRUE(active(game->behaviour));
    for (Behaviour* b : behavioursOn(at(game->behaviour))) EXPECT_TRUE(b->awoken()) << game->behaviour;
    // The screen draws under the start popup and the quit box, as it did when built with the menu.
    ASSERT_EQ(at(game->behaviour).parent()->parent(), at("gameStartPopUp").parent());
    ASSERT_EQ(at("QBox").parent(), at("gameStartPopUp").parent());
    EXPECT_LT(at(game->behaviour).parent()->siblingIndex(), at("gameStartPopUp").siblingIndex());
    EXPECT_LT(at("gameStartPopUp").siblingIndex(), at("QBox").siblingIndex());
}

}  // namespace
}  // namespace sb
