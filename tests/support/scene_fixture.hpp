#pragma once
#include "platform/object_path.hpp"
#include "platform/widgets.hpp"
#include "scenes/scenes.hpp"
#include "support/world_fixture.hpp"

namespace sb::test {

// The real main-menu scene built headless, driven by object paths like a user.
class MainMenuSceneTest : public WorldTest {
protected:
    explicit MainMenuSceneTest(std::unique_ptr<Random> random = nullptr) : WorldTest(std::move(random)) {
        registerScenes(world(), settings);
        world().loadScene("mainmenu");
        world().applySceneChange();
    }
    Object& at(const std::string& path) { return resolvePath(world(), path); }
    bool active(const std::string& path) { return at(path).activeInHierarchy(); }
    std::string text(const std::string& path) { return at(path).getComponentInChildren<Text>()->text(); }
    // Presses like a finger would: nothing happens unless the button is shown and enabled.
    bool press(const std::string& path) {
        auto* b = at(path).getComponent<Button>();
        EXPECT_NE(b, nullptr) << path << " is not a button";
        return b && b->press();
    }
    void key(const std::string& name, int heldFrames = 1) {
        for (int i = 0; i < heldFrames; ++i) {
            world().input().queue({InputEvent::Kind::KeyDown, {}, name});
            world().frame(kFrame);
        }
        world().input().queue({InputEvent::Kind::KeyUp, {}, name});
        world().frame(kFrame);
    }

    AppSettings settings{"https://home.example/", "kr.example.companion", "", 1.0f};
};

}  // namespace sb::test
