#include "app/automation.hpp"
#include "platform/behaviour.hpp"
#include "platform/camera.hpp"
#include "support/world_fixture.hpp"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

namespace sb {
namespace {

using ::testing::HasSubstr;

// Shows its "done" child once the flag is set from elsewhere, as a reply arriving would.
struct ShowsWhenSet : Behaviour {
    std::shared_ptr<std::atomic<bool>> flag;
    Ref<Object> done;
    void update() override {
        if (flag->load()) done->setActive(true);
    }
};

class AutomationDriverTest : public test::WorldTest {
protected:
    AutomationDriverTest() {
        world().addScene({"first", [this](World& w) {
                              Object& host = w.create("host");
                              Object& done = w.create("done", &host);
                              done.setActive(false);
                              auto& b = host.addComponent<ShowsWhenSet>();
                              b.flag = flag;
                              b.done = done;
                          }});
        world().addScene({"second", [](World& w) { w.create("other"); }});
        world().loadScene("first");
        world().applySceneChange();
    }
    int run(const std::string& script) {
        AutomationDriver driver{world(), out, err, {}, std::chrono::milliseconds(300)};
        std::istringstream in(script);
        return driver.run(in);
    }
    std::shared_ptr<std::atomic<bool>> flag = std::make_shared<std::atomic<bool>>(false);
    std::ostringstream out, err;
};

TEST_F(AutomationDriverTest, UntilRunsFramesUntilWhatHappensElsewhereShows) {
    std::thread later([flag = flag] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        flag->store(true);
    });
    int status = run("until active host/done\nactive host/done\nscene\n");
    later.join();
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(out.str(), "1\nfirst\n");
}

TEST_F(AutomationDriverTest, UntilWaitsForAQueuedSceneAndAMissingPathIsNeverSo) {
    world().loadScene("second");
    EXPECT_EQ(run("until scene second\nuntil inactive other/nothing\n"), 2);
    EXPECT_EQ(world().sceneName(), "second");
    EXPECT_THAT(err.str(), HasSubstr("line 2: until inactive other/nothing: still not so after 0.3 s"));
    err.str("");
    EXPECT_EQ(run("until active other\nscene\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "second\n");
}

TEST_F(AutomationDriverTest, UntilGivesUpWithTheLineNumber) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"frames 1\nuntil active host/done\n", "line 2: until active host/done: still not so after 0.3 s"},
        {"until scene nowhere\n", "line 1: until scene nowhere: still not so after 0.3 s"},
        {"until visible host\n", "line 1: until needs scene NAME, active PATH or inactive PATH, got visible"},
        {"until scene\n", "line 1: until needs scene NAME, active PATH or inactive PATH"},
    };
    for (const auto& c : cases) {
        err.str("");
        EXPECT_EQ(run(c.script), 2) << c.script;
        EXPECT_THAT(err.str(), HasSubstr(c.message)) << c.script;
    }
}

TEST_F(AutomationDriverTest, PressFlipsAToggleAsATapWould) {
    auto& toggle = world().create("agree").addComponent<Toggle>();
    EXPECT_EQ(run("press agree\npress agree\npress agree\n"), 0) << err.str();
    EXPECT_TRUE(toggle.isOn());
    world().create("plain");
    EXPECT_EQ(run("press plain\n"), 2);
    EXPECT_THAT(err.str(), HasSubstr("line 1: plain has no button or toggle"));
}

TEST_F(AutomationDriverTest, TextPrintsAFieldAsItShows) {
    world().create("name").addComponent<InputField>();
    world().create("pin").addComponent<InputField>().secret = true;
    EXPECT_EQ(run("type name 김순자\ntype pin 1234\ntext name\ntext pin\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "김순자\n\u25CF\u25CF\u25CF\u25CF\n");
}

// A scaled parent moves and shrinks what it holds; where prints what a tap must hit.
TEST_F(AutomationDriverTest, WherePrintsTheDrawnCentreAsATapTakesIt) {
    Object& area = world().create("area");
    area.transform().localPosition = {100, -200, 0};
    area.transform().localScale = {0.5f, 0.5f, 1};
    world().create("dot", &area).transform().localPosition = {-300, 400, 0};
    EXPECT_EQ(run("where area/dot\nwhere area\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "490 960\n640 1160\n");
}

// In a 3-D part the camera's projection decides: twice as far, half as far from the centre.
TEST_F(AutomationDriverTest, WherePrintsWhereTheMainCameraShowsAnObjectOfA3DPart) {
    Object& space = world().create("space");
    space.addComponent<WorldSpace>();
    Object& eye = world().create("Main Camera", &space);
    const float focal = eye.addComponent<Camera>().focalLength();
    eye.transform().localPosition = {0, 0, -focal};
    world().create("near", &space).transform().localPosition = {200, 100, 0};
    world().create("far", &space).transform().localPosition = {200, 100, focal};
    world().create("behind", &space).transform().localPosition = {0, 0, -2 * focal};
    EXPECT_EQ(run("where space/near\nwhere space/far\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "740 860\n640 910\n");
    EXPECT_EQ(run("where space/behind\n"), 2);
    EXPECT_THAT(err.str(), HasSubstr("behind is not in sight of the main camera"));
}

TEST_F(AutomationDriverTest, APressThatDoesNothingStopsTheScriptWithItsLine) {
    auto& off = world().create("off").addComponent<Button>();
    off.setEnabled(false);
    Object& hidden = world().create("hidden");
    hidden.addComponent<Button>();
    hidden.setActive(false);
    world().create("on").addComponent<Button>();
    for (const char* name : {"off", "hidden"}) {
        err.str("");
        EXPECT_EQ(run(std::string("press on\r\nframes 1\r\npress ") + name + "\r\nscene\r\n"), 2) << name;
        EXPECT_THAT(err.str(), HasSubstr(std::string("line 3: ") + name + " cannot be pressed now")) << name;
    }
    EXPECT_TRUE(out.str().empty()) << "nothing after the failing line runs";
}

TEST_F(AutomationDriverTest, AScriptWithWindowsLineEndsRunsAsAnyOther) {
    const auto before = world().time().frameCount;
    EXPECT_EQ(run("scene second\r\nscene\r\n# a comment\r\nseconds 0.5\r\nactive other\r\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "second\n1\n");
    EXPECT_EQ(world().time().frameCount - before, 30);
}

}  // namespace
}  // namespace sb
