#include "games/pictures/choose_name_check.hpp"

namespace sb {
namespace {

constexpr const char* kTable = "ChooseName";
constexpr const char* kPictureFolder = "Game_Img/ChooseName/";
// Level 1 draws from the rows counted as level 1 from the top, level 2 from row 28 on.
constexpr std::size_t kLevelOneRows = 28;
constexpr std::size_t kLevelTwoRows = 20;

}  // namespace

void checkChooseNameTable(ResourceCheck& check) {
    std::optional<TableCheck> t = check.table(kTable);
    if (!t) return;
    t->columns({{"Lv", CellKind::Integer},
                {"Pic", CellKind::AnyText},
                {"q0", CellKind::AnyText},
                {"q1", CellKind::AnyText},
                {"q2", CellKind::AnyText},
                {"q3", CellKind::AnyText}});
    t->levels("Lv", {{1, kLevelOneRows, kLevelOneRows}, {2, kLevelTwoRows}}, true);
    t->pictures("Pic", kPictureFolder);
    // The answers are judged by their text: two equal ones would both be right, or both wrong.
    t->differentInRow({"q0", "q1", "q2", "q3"});
    t->differentInTable("Pic");
}

}  // namespace sb
