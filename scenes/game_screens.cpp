#include "scenes/game_screens.hpp"

#include "games/words/word_quiz_screen.hpp"

namespace sb {

const std::map<std::string, GameScreenBuilder>& gameScreenBuilders() {
    static const std::map<std::string, GameScreenBuilder> builders = {
        {"QuizAntonym", &buildAntonymScreen},
        {"QuizSynonym", &buildSynonymScreen},
    };
    return builders;
}

}  // namespace sb
