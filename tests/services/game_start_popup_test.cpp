#include "services/start_popup_view.hpp"
#include "services/ui_builders.hpp"
#include "support/world_fixture.hpp"

namespace sb {
namespace {

class StartPopupTest : public test::WorldTest {
protected:
    StartPopupTest() {
        World::BuildScope scope(world());
        Object& canvas = world().create("Canvas");
        mgr = &buildStartPopup(world(), canvas);
    }
    std::string shown() { return mgr->popUpText->text(); }
    GameStartPopUpMgr* mgr;
};

TEST_F(StartPopupTest, ShowsTheNumberedInstructionAndPausesTime) {
    struct Case {
        int gameNo;
        const char* text;
    } cases[] = {
        {1, "요일과 날짜를 맞춰보세요"},
        {20, "다음 단어와 반대되는 뜻을 가진 단어를 고르세요"},
        {21, "다음 단어와 같은 뜻을 가진 단어를 고르세요"},
        {27, "끝말잇기 사이에 들어갈 단어를 고르세요"},
    };
    for (const auto& c : cases) {
        mgr->SetGameTitle(c.gameNo);
        EXPECT_TRUE(mgr->object().activeInHierarchy());
        EXPECT_EQ(world().time().timeScale, 0.0f);
        EXPECT_EQ(shown(), c.text);
        mgr->GameStart();
        EXPECT_FALSE(mgr->object().activeInHierarchy());
        EXPECT_EQ(world().time().timeScale, 1.0f);
    }
}

TEST_F(StartPopupTest, ANumberOutsideOneToTwentySevenKeepsTheOldTextButStillPauses) {
    mgr->SetGameTitle(4);
    mgr->GameStart();
    for (int gameNo : {0, 28, -1}) {
        mgr->SetGameTitle(gameNo);
        EXPECT_TRUE(mgr->object().activeInHierarchy());
        EXPECT_EQ(world().time().timeScale, 0.0f);
        EXPECT_EQ(shown(), "그림에 맞는 이름을 찾아주세요");
    }
}

TEST_F(StartPopupTest, GameStartPutsBackTheGeneralTutorialText) {
    mgr->SetGameTitle(3);
    mgr->TutoFruitText();
    mgr->StartTutorial();
    EXPECT_FALSE(mgr->startPopUp->activeInHierarchy());
    EXPECT_TRUE(mgr->Tutorial->activeInHierarchy());
    EXPECT_EQ(mgr->tutoPopUpText->text(), "과일 그림을 모두 터치하세요");
    mgr->GameStart();
    EXPECT_EQ(mgr->tutoPopUpText->text(), "문제의 정답이 적힌 버튼을 터치하세요");
    mgr->TutoInsectText();
    EXPECT_EQ(mgr->tutoPopUpText->text(), "곤충 그림을 모두 터치하세요");
}

TEST_F(StartPopupTest, TheSimplePopupPausesWhenCreatedAndShowsItsMessageEachFrame) {
    Object* label;
    GameStartPopUp* popup;
    {
        World::BuildScope scope(world());
        Object& o = world().create("simplePopup");
        label = &ui::label(world(), o, "msg", "", {0, 0, 500, 100});
        popup = &o.addComponent<GameStartPopUp>();
        popup->msgTxt = label->getComponent<Text>();
        popup->startMsg = "잠시 쉬어 가세요";
    }
    EXPECT_EQ(world().time().timeScale, 0.0f);
    frames(1);
    EXPECT_EQ(label->getComponent<Text>()->text(), "잠시 쉬어 가세요");
    popup->SetPopUpText("다시 시작해요");
    frames(1);
    EXPECT_EQ(label->getComponent<Text>()->text(), "다시 시작해요");
}

}  // namespace
}  // namespace sb
