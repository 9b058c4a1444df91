#include "games/words/word_quiz_screen.hpp"
#include "services/start_popup_view.hpp"
#include "shell/game_launcher.hpp"
#include "support/world_fixture.hpp"

#include <gtest/gtest.h>

namespace sb {
namespace {

// Two launchers over one start popup, each opening an antonym screen of its own.
class GameLauncherTest : public test::WorldTest {
protected:
    GameLauncherTest() : canvas(world().create("Canvas")) {
        World::BuildScope scope(world());
        popup = &buildStartPopup(world(), canvas);
    }
    GameLauncher& launcher(int gameNo, const char* instruction) {
        auto& l = world().create("launcher", &canvas).addComponent<GameLauncher>();
        l.startPopUp = popup;
        l.gameNo = gameNo;
        if (instruction) l.instruction = instruction;
        l.buildScreen = [this] { return buildAntonymScreen(world(), canvas); };
        return l;
    }
    Object& canvas;
    GameStartPopUpMgr* popup = nullptr;
};

// A game without a numbered instruction shows its own, on the how-to card too; one with a number
// shows the numbered one, whatever the popup showed before.
TEST_F(GameLauncherTest, AGameWithoutANumberShowsItsOwnInstruction) {
    GameLauncher& own = launcher(0, "반디가 나타나면 사라지기 전에 눌러 잡으세요");
    GameLauncher& numbered = launcher(20, nullptr);
    numbered.Launch(1);
    numbered.Leave();
    own.Launch(1);
    EXPECT_EQ(popup->popUpText->text(), "반디가 나타나면 사라지기 전에 눌러 잡으세요");
    EXPECT_EQ(popup->tutoPopUpText->text(), "반디가 나타나면 사라지기 전에 눌러 잡으세요");
    own.Leave();
    numbered.Launch(1);
    EXPECT_EQ(popup->popUpText->text(), "다음 단어와 반대되는 뜻을 가진 단어를 고르세요");
    EXPECT_EQ(popup->tutoPopUpText->text(), "문제의 정답이 적힌 버튼을 터치하세요");
}

}  // namespace
}  // namespace sb
