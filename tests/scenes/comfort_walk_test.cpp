#include "platform/sdl/font_measure.hpp"
#include "scenes/game_catalog.hpp"
#include "scenes/game_screens.hpp"
#include "services/appearance_choice.hpp"
#include "services/round_frame.hpp"
#include "support/page_walk.hpp"
#include "support/scene_fixture.hpp"
#include "support/screen_check.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

// Every text at 7:1 or more on its ground, as the high-contrast appearance promises.
constexpr double kStrongContrast = 7.0;

// Walks every screen at the largest text size in the high-contrast colours, pages sizing their
// texts by the app's font as the window does, and judges each as it is drawn: the first text that
// does not fit, runs off or overlaps, or reads below 7:1, fails the walk with the screen and the
// text's path.
class ScreenWalk {
public:
    explicit ScreenWalk(World& world) : world_(world) {
        applyAppearance(world, kLargestTextSize, true);
        world.setTextMeasure(&measure_);
    }
    ~ScreenWalk() { world_.setTextMeasure(nullptr); }
    ScreenWalk(const ScreenWalk&) = delete;
    ScreenWalk& operator=(const ScreenWalk&) = delete;

    bool judge(const std::string& screen) {
        if (std::string fault = check_.overflow(world_); !fault.empty()) {
            ADD_FAILURE() << screen << " at 아주 크게: " << fault << "\n  as drawn: " << check_.keepPicture(world_, screen);
            return false;
        }
        if (std::string low = check_.lowContrast(world_, kStrongContrast); !low.empty()) {
            ADD_FAILURE() << screen << " in high contrast: " << low << "\n  as drawn: " << check_.keepPicture(world_, screen);
            return false;
        }
        ++judged_;
        return true;
    }

    // Judges each page of the scene shown alone, over the pages that hold it.
    bool everyPage(const std::function<void()>& settle) {
        return test::everyPage(world_, settle, [this](Object& page) { return judge("page " + page.name()); });
    }

    int judged() const { return judged_; }

private:
    World& world_;
    FontMeasure measure_;
    test::ScreenCheck check_;
    int judged_ = 0;
};

class TitleWalk : public test::TitleSceneTest {};

TEST_F(TitleWalk, EveryPageFitsAtTheLargestTextAndReadsAtSevenToOne) {
    ScreenWalk walk(world());
    EXPECT_TRUE(walk.everyPage([this] { frames(2); }));
    EXPECT_GT(walk.judged(), 3);
}

class MenuWalk : public test::MainMenuSceneTest {};

TEST_F(MenuWalk, EveryRoomPageAndPopupFitsAtTheLargestTextAndReadsAtSevenToOne) {
    ScreenWalk walk(world());
    EXPECT_TRUE(walk.everyPage([this] { frames(2); }));
    EXPECT_GT(walk.judged(), 10);
}

// Each game of a group at each of its levels: its instruction and how-to cards, its board over a
// few answers (marks showing and gone) and its result popup.
class GameWalk : public test::MainMenuSceneTest, public ::testing::WithParamInterface<std::string> {
protected:
    const GameGroup& group() {
        for (const GameGroup& g : gameGroups())
            if (g.panel == GetParam()) return g;
        throw std::logic_error("no group " + GetParam());
    }
    RoundGame* game(const std::string& behaviour) {
        for (auto& comp : at(behaviour).components())
            if (auto* g = dynamic_cast<RoundGame*>(comp.get())) return g;
        return nullptr;
    }
    // The answer buttons that can be pressed now.
    std::vector<Button*> answers(RoundGame& g) {
        std::vector<Button*> out;
        for (auto& b : g.btns)
            if (b && b->pressable()) out.push_back(b.get());
        for (auto& o : g.answerBtn)
            if (Button* b = o ? o->getComponent<Button>() : nullptr; b && b->pressable()) out.push_back(b);
        return out;
    }
    bool play(ScreenWalk& walk, const GameEntry& e, const char* levelBtn) {
        const std::string name = e.behaviour + " " + levelBtn;
        press("gameRoomBtn");
        press(group().panel + "Btn");
        if (!press(e.behaviour + "Entry/" + levelBtn)) {
            ADD_FAILURE() << name << " cannot be opened";
            return false;
        }
        frames(2);
        if (!walk.judge(name + " instruction")) return false;
        press("gameStartPopUp/startPopUp/tutorialBtn");
        if (!walk.judge(name + " how-to")) return false;
        press("gameStartPopUp/Tutorial/startBtn");
        frames(3);
        if (!walk.judge(name + " board")) return false;
        RoundGame* g = game(e.behaviour);
        for (int i = 0; g && i < 3; ++i) {
            seconds(1.5f);
            auto shown = answers(*g);
            if (shown.empty()) continue;
            shown[i % shown.size()]->press();
            frames(6);
            if (!walk.judge(name + " answer " + std::to_string(i + 1))) return false;
        }
        seconds(g ? g->playtime + 3 : 62);
        if (!walk.judge(name + " result")) return false;
        press(e.behaviour + "/titleBar/backBtn");
        press(group().panel + "/titleBar/backBtn");
        press("gameRoom/titleBar/backBtn");
        return true;
    }
};

TEST_P(GameWalk, EveryGameScreenFitsAtTheLargestTextAndReadsAtSevenToOne) {
    ScreenWalk walk(world());
    for (const GameEntry& e : group().games) {
        if (!gameScreenBuilders().count(e.behaviour)) continue;
        const std::vector<const char*> levels =
            e.twoLevels ? std::vector<const char*>{"easyBtn", "hardBtn"} : std::vector<const char*>{"startBtn"};
        for (const char* level : levels)
            if (!play(walk, e, level)) return;
    }
    EXPECT_GT(walk.judged(), 0) << "no game of " << GetParam() << " could be played";
}

// The groups with a game that can be played now.
std::vector<std::string> groupPanels() {
    std::vector<std::string> out;
    for (const GameGroup& g : gameGroups())
        for (const GameEntry& e : g.games)
            if (gameScreenBuilders().count(e.behaviour)) {
                out.push_back(g.panel);
                break;
            }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Groups, GameWalk, ::testing::ValuesIn(groupPanels()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sb
