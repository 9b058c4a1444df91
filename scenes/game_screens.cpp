#include "scenes/game_screens.hpp"

#include "games/matching/diff_image_screen.hpp"
#include "games/matching/same_image_screen.hpp"
#include "games/matching/same_piece_screen.hpp"
#include "games/matching/same_size_screen.hpp"
#include "games/numbers/make10_screen.hpp"
#include "games/numbers/make_value_screen.hpp"
#include "games/numbers/num_big_screen.hpp"
#include "games/pictures/all_pos_screen.hpp"
#include "games/pictures/choose_name_screen.hpp"
#include "games/pictures/gapja_screen.hpp"
#include "games/pictures/judge_screen.hpp"
#include "games/pictures/num_select_screen.hpp"
#include "games/pictures/part_hard_screen.hpp"
#include "games/pictures/same_image_screen.hpp"
#include "games/pictures/sokdam_animal_screen.hpp"
#include "games/touch/bandi_screen.hpp"
#include "games/words/game_month_screen.hpp"
#include "games/words/last_char_screen.hpp"
#include "games/words/picture_sheets_screen.hpp"
#include "games/words/sokdam_screen.hpp"
#include "games/words/word_quiz_screen.hpp"
#include "scenes/touch_screens.hpp"

namespace sb {

const std::map<std::string, GameScreenBuilder>& gameScreenBuilders() {
    static const std::map<std::string, GameScreenBuilder> builders = {
        {"QuizAntonym", &buildAntonymScreen},
        {"QuizSynonym", &buildSynonymScreen},
        {"QuizEuisung", &buildEuisungScreen},
        {"QuizEuitae", &buildEuitaeScreen},
        {"QuizSokDam", &buildSokDamScreen},
        {"GameLastChar", &buildLastCharScreen},
        {"GameMonth", &buildGameMonthScreen},
        {"GameGapjaSheet", &buildGapjaSheetScreen},
        {"GamePartTotalSheet", &buildPartTotalSheetScreen},
        {"GameChooseName", &buildChooseNameScreen},
        {"GameAllPos", &buildAllPosScreen},
        {"GameJudge", &buildJudgeScreen},
        {"GamePartHard", &buildPartHardScreen},
        {"GameSameImageTest", &buildSameImageTestScreen},
        {"GameSokdamAnimal", &buildSokdamAnimalScreen},
        {"GameGapja", &buildGapjaScreen},
        {"GameGapjaHard", &buildGapjaHardScreen},
        {"GameNumSelect", &buildNumSelectScreen},
        {"GameMake10", &buildMake10Screen},
        {"GameMakeValue", &buildMakeValueScreen},
        {"GameNumBig", &buildNumBigScreen},
        {"GameSC", &buildSameImageScreen},
        {"GamePieceEasy", &buildPieceEasyScreen},
        {"GameSC2_23", &buildMemorizeScreen},
        {"SamePieceChecker", &buildSamePieceScreen},
        {"DiffImageChecker", &buildDiffImageScreen},
        {"GameBigAnimal", &buildBigAnimalScreen},
        {"GameSameSize", &buildSameSizeScreen},
        {"GameFruit", &buildFruitGameScreen},
        {"GameInsect", &buildInsectGameScreen},
        {"GameSC6", &buildBandiScreen},
    };
    return builders;
}

}  // namespace sb
