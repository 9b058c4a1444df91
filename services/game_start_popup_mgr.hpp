#pragma once
#include "platform/behaviour.hpp"
#include "platform/object.hpp"
#include "platform/widgets.hpp"

#include <string>
#include <vector>

namespace sb {

// The start popup: shows a game's numbered instruction and holds time still until the
// start control runs GameStart().
class GameStartPopUpMgr : public Behaviour {
public:
    Ref<Object> startPopUp;
    Ref<Object> Tutorial;
    Ref<Text> popUpText;
    Ref<Text> tutoPopUpText;
    std::string gameName;                  // kept for the screen; not used here
    std::vector<Ref<Object>> managerList;  // kept for the screen; not used here

    void SetGameTitle(int gameNo);
    void GameStart();
    void StartTutorial();
    void TutoFruitText();
    void TutoInsectText();

    // The instruction of game GAMENO (1 to 27), or nothing for any other number.
    static const char* instruction(int gameNo);
};

// A simpler popup with one fixed message; it pauses time when it is created.
class GameStartPopUp : public Behaviour {
public:
    std::string startMsg;
    Ref<Text> msgTxt;

    void awake() override;
    void update() override;
    void SetPopUpText(const std::string& txt);
    void StartPopUpTween();
};

}  // namespace sb
