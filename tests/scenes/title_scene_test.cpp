#include "account/login_messages.hpp"
#include "shell/join_pop.hpp"
#include "shell/main_sc.hpp"
#include "shell/ui_manager.hpp"
#include "platform/ui_events.hpp"
#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

// Every panel and box of the title scene, to see at once what a step changed.
const char* const kPanels[] = {"main",   "loginUI", "registerUI", "PWSearchPop", "JoinPop",  "JoinPop1", "JoinPopIndi",
                               "GoQBox", "QBox",    "ABox",       "SBox",        "AlertBox", "waitBox"};

class TitleScene : public test::TitleSceneTest {
protected:
    std::map<std::string, bool> shown() {
        std::map<std::string, bool> out;
        for (const char* p : kPanels) out[p] = active(p);
        return out;
    }
    std::vector<std::string> shownNames() {
        std::vector<std::string> out;
        for (const char* p : kPanels)
            if (active(p)) out.push_back(p);
        return out;
    }
    void openMemberPage() {
        press("registerScreenBtn");
        press("joinBtn");
        at("CheckMust1").getComponent<Toggle>()->press();
        at("CheckMust2").getComponent<Toggle>()->press();
        press("JoinPop1/nextBtn");
    }
};

using ::testing::ElementsAre;

TEST_F(TitleScene, OpensOnTheSignInScreenWithEveryPopupHidden) {
    EXPECT_EQ(world().sceneName(), "title");
    EXPECT_THAT(shownNames(), ElementsAre("main", "loginUI"));
    press("registerScreenBtn");
    EXPECT_THAT(shownNames(), ElementsAre("main", "registerUI"));
    press("loginScreenBtn");
    EXPECT_THAT(shownNames(), ElementsAre("main", "loginUI"));
}

TEST_F(TitleScene, TheAgreementPageGoesOnOnlyWithBothAgreementsOn) {
    struct Case {
        bool first, second;
        bool onward;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << c.second);
        at("TitleSC").getComponent<MainSC>()->GoQBoxYes();
        press("registerScreenBtn");
        press("joinBtn");
        at("CheckMust1").getComponent<Toggle>()->setIsOn(c.first);
        at("CheckMust2").getComponent<Toggle>()->setIsOn(c.second);
        press("JoinPop1/nextBtn");
        EXPECT_EQ(active("JoinPopIndi"), c.onward);
        EXPECT_EQ(active("JoinPop1"), !c.onward);
        EXPECT_EQ(active("QBox"), !c.onward);
        if (!c.onward) {
            EXPECT_EQ(text("QBox/card/QboxCont"), "전부 동의해주셔야 합니다.");
            press("QBox/card/okBtn");
            EXPECT_FALSE(active("QBox"));
        }
    }
}

TEST_F(TitleScene, TheIdentifierCheckAsksTheServiceAndSaysAvailableOnlyWhenItIsFree) {
    struct Case {
        const char* typed;
        const char* reply;  // null: nothing reaches the service
        const char* shown;
    } cases[] = {
        {"kim_01", R"({"order":"lookup","result":"Success","msg":"x","value":"free"})", "사용가능한 아이디 입니다."},
        {"kim_01", R"({"order":"lookup","result":"Success","msg":"x","value":"taken"})", login_messages::kIdTaken},
        {"k!", R"({"order":"lookup","result":"Error","msg":"아이디는 영어 글자로"})", "아이디는 영어 글자로"},
        {"   ", nullptr, login_messages::kEmptyId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        at("TitleSC").getComponent<MainSC>()->GoQBoxYes();
        press("registerScreenBtn");
        press("joinBtn");
        at("checkAll").getComponent<Toggle>()->setIsOn(true);
        press("JoinPop1/nextBtn");
        const std::size_t sent = http().posts().size();
        if (c.reply) http().reply(200, c.reply);
        field("JoinPopIndi/idField").setText(c.typed);
        press("JoinPopIndi/idCheckBtn");
        frames(2);
        EXPECT_EQ(text("AlertBox/card/Atext"), c.shown);
        ASSERT_EQ(http().posts().size(), sent + (c.reply ? 1 : 0));
        if (c.reply)
            EXPECT_THAT(http().posts().back().form, ElementsAre(FormField{"order", "lookup"}, FormField{"id", c.typed}));
        press("AlertBox/card/okBtn");
    }
}

TEST_F(TitleScene, AllAgreeSetsBothAgreementsAndReadsOnOnlyWhileBothAre) {
    press("registerScreenBtn");
    press("joinBtn");
    auto on = [&](const char* t) { return at(t).getComponent<Toggle>()->isOn(); };
    at("checkAll").getComponent<Toggle>()->press();
    EXPECT_TRUE(on("CheckMust1") && on("CheckMust2"));
    at("CheckMust2").getComponent<Toggle>()->press();
    EXPECT_FALSE(on("checkAll"));
    EXPECT_TRUE(on("CheckMust1"));
    at("CheckMust2").getComponent<Toggle>()->press();
    EXPECT_TRUE(on("checkAll"));
    at("checkAll").getComponent<Toggle>()->press();
    EXPECT_FALSE(on("CheckMust1") || on("CheckMust2"));
}

TEST_F(TitleScene, GoingBackToTheMainPanelHidesEveryPopup) {
    struct Case {
        const char* from;
        bool memberPage;
        std::vector<const char*> opens;
        const char* back;
        const char* screen;  // the main panel's screen the way there went through
    } cases[] = {
        {"the password page", false, {"pwSearchBtn"}, "PWSearchPop/backBtn", "loginUI"},
        {"the agreement page", false, {"registerScreenBtn", "joinBtn"}, "JoinPop1/stopBtn", "registerUI"},
        {"the member page", true, {}, "JoinPopIndi/stopBtn", "registerUI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        at("TitleSC").getComponent<UIManager>()->LoginScreen();
        for (const char* p : c.opens) press(p);
        if (c.memberPage) openMemberPage();
        EXPECT_FALSE(active("main"));
        press(c.back);
        if (active("GoQBox")) press("GoQBox/card/yesBtn");
        EXPECT_THAT(shownNames(), ElementsAre("main", c.screen));
    }
}

TEST_F(TitleScene, TheJoinPopupOpensAgainOnItsAgreementPageWithAnEmptyForm) {
    openMemberPage();
    ASSERT_TRUE(active("JoinPopIndi"));
    for (const char* f : {"idField", "nameField", "phoneField", "pinField", "pinAgainField"})
        field(std::string("JoinPopIndi/") + f).type("1234");
    press("JoinPopIndi/stopBtn");
    press("GoQBox/card/yesBtn");
    press("registerScreenBtn");
    press("joinBtn");
    EXPECT_TRUE(active("JoinPop1"));
    EXPECT_FALSE(active("JoinPopIndi"));
    for (const char* t : {"checkAll", "CheckMust1", "CheckMust2"}) EXPECT_FALSE(at(t).getComponent<Toggle>()->isOn()) << t;
    for (const char* f : {"idField", "nameField", "phoneField", "pinField", "pinAgainField"})
        EXPECT_EQ(field(std::string("JoinPopIndi/") + f).text(), "") << f;
}

TEST_F(TitleScene, TheBackKeyOnTheFirstScreenAsksToQuitAndNoLeavesAllAsItWas) {
    auto before = shown();
    key("Escape", 5);
    EXPECT_TRUE(active("SBox"));
    EXPECT_EQ(text("SBox/card/sboxText"), "종료하시겠습니까?");
    EXPECT_FALSE(active("GoQBox")) << "the first screen asks to quit, not to go back";
    press("SBox/card/noBtn");
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(world().quitRequested());
    key("Escape");
    press("SBox/card/yesBtn");
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(TitleScene, TheBackKeyOnAJoinOrPasswordPageAsksToGoBackOnly) {
    for (const char* open : {"pwSearchBtn", "registerScreenBtn"}) {
        SCOPED_TRACE(open);
        press(open);
        if (active("registerUI")) press("joinBtn");
        key("Escape", 5);
        EXPECT_TRUE(active("GoQBox"));
        EXPECT_FALSE(active("SBox"));
        press("GoQBox/card/noBtn");
        EXPECT_FALSE(active("GoQBox"));
        EXPECT_FALSE(active("main")) << "no only closes the box";
        key("Escape");
        press("GoQBox/card/yesBtn");
        EXPECT_THAT(shownNames(), ElementsAre("main", open == std::string("pwSearchBtn") ? "loginUI" : "registerUI"));
    }
}

TEST_F(TitleScene, WhicheverBoxOpensLastShowsOnTopAndTakesTheTap) {
    struct Case {
        const char* what;
        std::vector<const char*> opens;  // buttons pressed, "Escape" for the back key
        const char* top;                 // the box the last step opened
    } cases[] = {
        {"the back key's question over a notice", {"registerScreenBtn", "joinBtn", "JoinPop1/nextBtn", "Escape"},
         "GoQBox"},
        {"a notice over the back key's question", {"registerScreenBtn", "joinBtn", "Escape", "JoinPop1/nextBtn"}, "QBox"},
        {"the quit question over the PIN help", {"pinHelpBtn", "Escape"}, "SBox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        at("TitleSC").getComponent<MainSC>()->GoQBoxYes();
        for (Object* box : {&at("QBox"), &at("ABox"), &at("SBox")}) box->setActive(false);
        for (const char* step : c.opens) {
            if (step == std::string("Escape")) key("Escape");
            else world().frame(test::kFrame), at(step).getComponent<Button>()->press();
        }
        ASSERT_TRUE(active(c.top));
        const Rect ok = at(std::string(c.top) + "/card").worldRect();
        Object* hit = hitTest(world(), worldToCanvas({ok.cx, ok.cy}, world().canvasSize()));
        ASSERT_NE(hit, nullptr);
        bool inTop = false;
        for (Object* o = hit; o; o = o->parent()) inTop |= o == &at(c.top);
        EXPECT_TRUE(inTop) << "a tap on its middle reaches " << hit->name();
    }
}

TEST_F(TitleScene, TheWayInWithoutAnAccountOpensTheMainMenuAndSendsNothing) {
    press("guestBtn");
    frames(1);
    EXPECT_EQ(world().sceneName(), "mainmenu");
    EXPECT_EQ(world().sceneIndex(), 1);
    EXPECT_TRUE(http().posts().empty());
}

TEST_F(TitleScene, TheHelpButtonExplainsThePin) {
    press("pinHelpBtn");
    EXPECT_TRUE(active("ABox"));
    press("ABox/card/okBtn");
    EXPECT_FALSE(active("ABox"));
}

TEST_F(TitleScene, ASecondUIManagerRemovesItselfAndTheFirstStaysInUse) {
    UIManager* first = UIManager::instance(world());
    ASSERT_EQ(first, at("TitleSC").getComponent<UIManager>());
    Object& other = world().create("other");
    Ref<UIManager> second(&other.addComponent<UIManager>());
    EXPECT_TRUE(log().contains("Instance already exists, destroying object!"));
    frames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(other.alive()) << "its object stays";
    EXPECT_EQ(UIManager::instance(world()), first);
}

TEST_F(TitleScene, EachWorldStartsWithoutAManagerInstance) {
    HeadlessWorld fresh = makeHeadlessWorld();
    EXPECT_EQ(UIManager::instance(*fresh.world), nullptr);
    world().loadScene("mainmenu");
    frames(1);
    EXPECT_EQ(UIManager::instance(world()), nullptr) << "the manager left with its scene";
}

}  // namespace
}  // namespace sb
