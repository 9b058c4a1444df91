#pragma once
#include "games/pictures/game_choose_name.hpp"

namespace sb {

// On each answer button of the picture-choice games with written answers: passes the button's
// own text, as it reads at the press, to the game that owns the button. Only the reference of
// the game the press is bound to is set. The place, proverb-animal and same-picture games are
// reached through the round they share.
class CheckSameName : public Behaviour {
public:
    Ref<GameChooseName> gameChooseName;
    Ref<FourChoiceRound> gameAllPos, gamesokdamanimal, gamesameimagetest;
    Ref<Text> myText;

    void awake() override;
    void SendMyText() { send(gameChooseName); }
    void SendMyTextAnimal() { send(gamesokdamanimal); }
    void SendMyTextSameImage() { send(gamesameimagetest); }
    void SendMyTextAllPos() { send(gameAllPos); }

private:
    template <class Game>
    void send(const Ref<Game>& game) {
        if (game && myText) game->CheckAnswer(myText->text());
    }
};

// The same for the number-choice game, reached through the round it shares.
class CheckSameText : public Behaviour {
public:
    Ref<FourChoiceRound> gameNumSelect;
    Ref<Text> myText;

    void awake() override;
    void sendMyText() {
        if (gameNumSelect && myText) gameNumSelect->CheckAnswer(myText->text());
    }
};

}  // namespace sb
