#pragma once
#include "platform/ref.hpp"
#include "platform/world.hpp"
#include "services/answer_marks.hpp"
#include "services/game_start_popup_mgr.hpp"
#include "services/round_frame.hpp"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace sb {

// The frame around every game round: a full-screen panel named after the game's behaviour,
// a title bar with a "그만하기" back button, the time and score labels, a board for the
// game's own widgets, the result popup on top and over it the notice shown when the game cannot
// give a question (build the board's widgets before calling finish()).
struct GameScreenView {
    Object* panel = nullptr;
    Object* board = nullptr;  // centre area, 1080 x 1400, below the labels
    Object* backBtn = nullptr;
    Text* timeTX = nullptr;
    Text* scoreTX = nullptr;
    std::vector<Object*> clockParts;  // the time label and its captions
    Object* finishBtn = nullptr;      // "마치기", in their place in a round without a clock
    Object* gamePopUp = nullptr;
    Object* retryBtn = nullptr;
    Object* exitBtn = nullptr;
    Object* loadFailPopUp = nullptr;
    Object* loadFailBackBtn = nullptr;  // the notice's way back to the game room

    static GameScreenView build(World& world, Object& canvas, const std::string& behaviour,
                                const std::string& title);
    // Adds the result popup and the question-failure notice over everything built so far.
    void finish(World& world);
    // For a round whose time label carries its own "시간 : ": the caption before it goes, the label widens.
    void prefixTimeLabel();
};

}  // namespace sb

namespace sb {

// A built game screen as the game room needs it: the panel to show, its result popup and
// buttons, and how to set the level and start a fresh round before it is shown.
struct GameScreen {
    GameScreenView view;
    std::function<void(int level)> prepare;
    Ref<RoundGame> game;
    // The start popup's handler that puts this game's own text on its how-to card, if it has one.
    void (GameStartPopUpMgr::*tutorialText)() = nullptr;
};

// Hands GAME the parts every round takes from its screen: the time and score labels, and the
// right and wrong marks, spawned over the panel.
template <class Game>
void wireRound(const GameScreenView& v, Game& game) {
    game.timeTX = v.timeTX;
    game.scoreTX = v.scoreTX;
    game.O = rightMark();
    game.X = wrongMark();
    game.markParent = v.panel;
}

// Hands GAME what shows its clock and the "마치기" button that stands in for it.
void wireClock(const GameScreenView& v, RoundGame& game);

// Ends building GAME's screen V: the result popup on top and handed to the game, the panel
// hidden until the game room shows it. Preparing sets the level; a game that has already
// run starts a fresh round, since its creation step will not run again. A fresh round that
// throws ends under the game's question-failure notice.
// A game that starts a round each time its object becomes active is only given its level.
template <class Game>
GameScreen finishGameScreen(World& world, GameScreenView& v, Game& game, RoundStart start = RoundStart::OnCreation) {
    v.finish(world);
    game.gamePopUp = v.gamePopUp;
    game.loadFailPopUp = v.loadFailPopUp;
    wireClock(v, game);
    v.panel->setActive(false);
    Ref<Game> ref(&game);
    return {v, [ref, start](int level) {
                if (!ref) return;
                ref->lv = level;
                if (start == RoundStart::OnEveryShowing) return;
                if (start == RoundStart::OnCreation && !ref->awoken()) return;
                try {
                    ref->ResetGame();
                } catch (const std::exception& e) {
                    ref->cannotGiveQuestion(e.what());
                }
            },
            Ref<RoundGame>(&game)};
}

}  // namespace sb
