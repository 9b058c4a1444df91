#include "scenes/resource_rules.hpp"

#include "activities/book_check.hpp"
#include "activities/exercise_check.hpp"
#include "games/matching/matching_checks.hpp"
#include "games/pictures/choice_table_checks.hpp"
#include "games/pictures/choose_name_check.hpp"
#include "games/pictures/picture_set_checks.hpp"
#include "games/touch/wave_checks.hpp"
#include "games/touch/bandi_screen.hpp"
#include "games/words/game_last_char_check.hpp"
#include "games/words/game_month_check.hpp"
#include "games/words/picture_sheets_check.hpp"
#include "games/words/quiz_sokdam_check.hpp"
#include "games/words/quiz_sound_shape_check.hpp"
#include "games/words/word_quiz_check.hpp"
#include "selfcheck/article_check.hpp"
#include "selfcheck/check_list_check.hpp"
#include "selfcheck/reading_check.hpp"
#include "selfcheck/swipe_test_check.hpp"

namespace sb {

const std::vector<ResourceRule>& resourceRules() {
    static const std::vector<ResourceRule> rules = {
        {"QuizAntonym", [](ResourceCheck& c) { checkWordQuizTable(c, "Antonym"); }},
        {"QuizSynonym", [](ResourceCheck& c) { checkWordQuizTable(c, "Synonym"); }},
        {"QuizEuisung", checkOnomatopoeiaTable},
        {"QuizEuitae", checkMimicryTable},
        {"QuizSokDam", checkSokDamTable},
        {"GameLastChar", checkLastCharTable},
        {"GameMonth", checkDateTable},
        {"GameGapjaSheet", checkGapjaSheetTable},
        {"GamePartTotalSheet", checkPartTotalTable},
        {"GameChooseName", checkChooseNameTable},
        {"GameAllPos", checkAllPosTable},
        {"GameJudge", checkJudgePictures},
        {"GamePartHard", checkPartHardPictures},
        {"GameSameImageTest", checkSameImageTable},
        {"GameSokdamAnimal", checkSokdamAnimalTable},
        {"GameGapja", checkGapjaPictures},
        {"GameNumSelect", checkNumSelectTable},
        {"GamePieceEasy", checkShapeSets},
        {"GameSC", checkEverydaySets},
        {"SamePieceChecker", checkPieceGame},
        {"GameSameSize", checkSizeGame},
        {"GameFruit", checkWavePictures},
        {"GameSC6", checkBandiPictures},
        {"CheckSetSC", checkCheckListTable},
        {"SwipeCardManager", checkSwipeTestTable},
        {"reqCSVSC", checkReadingTable},
        {"ArticleShelf", checkArticleTable},
        {"PageBook songs", [](ResourceCheck& c) { checkBookTable(c, "songs", false); }},
        {"PageBook crafts", [](ResourceCheck& c) { checkBookTable(c, "crafts", true); }},
        {"ExerciseGuide", checkExercisePictures},
    };
    return rules;
}

}  // namespace sb
