#pragma once
#include "platform/object_path.hpp"
#include "platform/widgets.hpp"
#include "scenes/scenes.hpp"
#include "support/world_fixture.hpp"

namespace sb::test {

// One of the real scenes built headless, driven by object paths like a user.
class SceneTest : public WorldTest {
protected:
    SceneTest(const char* scene, AppSettings appSettings, std::unique_ptr<Random> random = nullptr,
              std::unique_ptr<Resources> resources = nullptr)
        : WorldTest(std::move(random), std::move(resources)), settings(std::move(appSettings)) {
        registerScenes(world(), settings);
        world().loadScene(scene);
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
    // The app started again over this one's data folder, on SCENE.
    HeadlessWorld restarted(const char* scene) {
        HeadlessOptions options;
        options.dataDir = hw_.dataDir;
        HeadlessWorld next = makeHeadlessWorld(std::move(options));
        registerScenes(*next.world, settings);
        next.world->loadScene(scene);
        next.world->applySceneChange();
        return next;
    }
    void key(const std::string& name, int heldFrames = 1) {
        for (int i = 0; i < heldFrames; ++i) {
            world().input().queue({InputEvent::Kind::KeyDown, {}, name});
            world().frame(kFrame);
        }
        world().input().queue({InputEvent::Kind::KeyUp, {}, name});
        world().frame(kFrame);
    }

    AppSettings settings;
};

class MainMenuSceneTest : public SceneTest {
protected:
    explicit MainMenuSceneTest(std::unique_ptr<Random> random = nullptr, std::unique_ptr<Resources> resources = nullptr)
        : SceneTest("mainmenu", links(), std::move(random), std::move(resources)) {}

private:
    static AppSettings links() {
        AppSettings s;
        s.homepageUrl = "https://home.example/";
        s.companionStoreId = "kr.example.companion";
        return s;
    }
};

// The title scene, talking to the scripted web double at a configured address.
class TitleSceneTest : public SceneTest {
protected:
    static constexpr const char* kServiceUrl = "https://accounts.example/account";
    TitleSceneTest() : SceneTest("title", withService()) {}
    ScriptedHttpClient& http() { return *hw_.http; }
    InputField& field(const std::string& path) { return *at(path).getComponent<InputField>(); }
    void type(const std::string& path, const std::string& typed) { field(path).type(typed); }

private:
    static AppSettings withService() {
        AppSettings s;
        s.accountUrl = kServiceUrl;
        return s;
    }
};

}  // namespace sb::test
