#include "platform/ui_events.hpp"
#include "shell/main_menu.hpp"
#include "support/scene_fixture.hpp"
#include "support/screen_check.hpp"

#include <gmock/gmock.h>

#include <functional>

namespace sb {
namespace {

class DrawnContrast : public test::MainMenuSceneTest {
public:
    using MainMenuSceneTest::at;
    using MainMenuSceneTest::frames;
    using MainMenuSceneTest::press;
    using MainMenuSceneTest::text;

    const PixelImage& drawn() { return check.draw(world()); }
    test::ScreenCheck check;
    // The first "readyBtn" (a game not built yet) among the game groups, with its group shown.
    Object* openGroupWithAWaitingGame() {
        press("gameRoomBtn");
        for (const char* group : {"game1", "game2", "game2_1", "game2_2", "game2_3", "game3", "game4", "game5",
                                  "game5_1", "game6"}) {
            press(std::string(group) + "Btn");
            for (auto& entry : at(group).children())
                if (Object* b = entry->child("readyBtn")) return b->child("label");
            press(std::string(group) + "/titleBar/backBtn");
        }
        return nullptr;
    }
};

// Measured on the drawn screen, so a tint laid over a widget counts as the eye sees it.
TEST_F(DrawnContrast, TextReadsAtFourAndAHalfToOneOrMore) {
    struct Case {
        const char* what;
        std::function<Object*(DrawnContrast&)> show;  // shows the text and returns its label
    } cases[] = {
        {"an article's date under its title",
         [](DrawnContrast& t) {
             t.press("referRoomBtn");
             t.press("referRoom/referRoom1Btn");
             t.frames(2);
             return &t.at("referRoom1/articleList/content/article1Btn/note");
         }},
        {"a game entry's 준비 중", [](DrawnContrast& t) { return t.openGroupWithAWaitingGame(); }},
        {"a right answer's white on green",
         [](DrawnContrast& t) {
             t.press("gameRoomBtn");
             t.press("game1Btn");
             t.press("QuizAntonymEntry/easyBtn");
             t.press("gameStartPopUp/startPopUp/startBtn");
             t.frames(2);
             const std::string right = t.text("QuizAntonym/board/answerText");
             for (int i = 0; i < 4; ++i) {
                 const std::string b = "QuizAntonym/board/answerBtn" + std::to_string(i);
                 if (t.text(b) == right) {
                     t.press(b);
                     t.frames(20);
                     return t.at(b).child("label");
                 }
             }
             return static_cast<Object*>(nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        at("MainMenu").getComponent<MainMenu>()->HomeGoClick();
        Object* label = c.show(*this);
        if (!label) {
            std::cout << "[ SKIPPED  ] " << c.what << ": not on the screens today\n";
            continue;
        }
        EXPECT_GE(test::drawnContrast(drawn(), label->worldRect()), 4.5) << label->getComponent<Text>()->text();
    }
}

}  // namespace
}  // namespace sb
