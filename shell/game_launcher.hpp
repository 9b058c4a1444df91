#pragma once
#include "platform/behaviour.hpp"
#include "platform/object.hpp"
#include "services/bgm_manager.hpp"
#include "services/game_screen_view.hpp"
#include "services/game_start_popup_mgr.hpp"
#include "services/round_frame.hpp"

#include <functional>

namespace sb {

// Opens a game from its entry in a game group and leaves it again: sets the level, shows the
// panel with its instruction (time paused), starts the game music; back to the group on leaving.
// A game whose set-up cannot give a question shows its notice instead of the instruction, and
// its way back leads to the group, whatever the set-up did. The game's screen is built the
// first time it is needed and kept for the rest of the scene.
class GameLauncher : public Behaviour {
public:
    Ref<Object> group;
    Ref<GameStartPopUpMgr> startPopUp;
    Ref<BgmManager> bgm;
    int gameNo = 0;
    int hardGameNo = 0;  // the instruction of level 2, when it differs from gameNo
    std::string instruction;  // for a game without a numbered instruction: shown in its place
    std::function<GameScreen()> buildScreen;
    Ref<Text> rulesText;  // on the start popup's how-to card
    Ref<Text> paceText;   // on its instruction card: the game time of the round

    // Builds the screen (hidden) and wires its buttons here, unless it is built already.
    void ensureScreen();

    void Launch(int level);
    // A new round at the same level, from its instruction.
    void Retry();
    // Back to the game group; the round is dropped with everything it was waiting for.
    void Leave();
    // The start popup's 뒤로: every launcher is bound to it, and the one whose game is shown leaves.
    void LeaveFromInstruction();

private:
    void showInstruction();
    // Prepares the round at the chosen level and shows the panel; false when it cannot be played.
    bool open();
    Ref<Object> panel_;
    Ref<Object> gamePopUp_;
    Ref<RoundGame> game_;
    std::function<void(int level)> prepare_;
    void (GameStartPopUpMgr::*tutorialText_)() = nullptr;
    int level_ = 1;
};

}  // namespace sb
