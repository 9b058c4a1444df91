#include "games/pictures/choose_name_check.hpp"
#include "support/test_paths.hpp"
#include "support/test_pictures.hpp"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace sb {
namespace {

// Row I of a table that passes, at level LV: a picture of its own and four different names.
std::string row(const std::string& lv, int i) {
    const std::string n = std::to_string(i);
    return lv + ",pic" + n + ",이름" + n + ",가" + n + ",나" + n + ",다" + n;
}

// 28 level-1 rows, then 20 level-2 rows.
std::vector<std::string> goodRows() {
    std::vector<std::string> rows;
    for (int i = 0; i < 48; ++i) rows.push_back(row(i < 28 ? "1" : "2", i));
    return rows;
}

struct Fault {
    const char* name;
    std::function<void(std::vector<std::string>&)> spoil;
    std::size_t row;
    const char* column;
    const char* message;  // part of what the check says
};

const Fault kFaults[] = {
    {"MissingPicture", [](auto& rows) { rows[30] = "2,nowhere,이름,가,나,다"; }, 30, "Pic",
     "no readable picture Game_Img/ChooseName/nowhere"},
    {"LevelNotAnInteger", [](auto& rows) { rows[5] = row("1.5", 5); }, 5, "Lv", "\"1.5\" is not a whole number"},
    {"FewerThan28LevelOneRows", [](auto& rows) { rows[27] = row("2", 27); }, 27, "Lv",
     "only 27 level-1 rows before this one"},
    {"TwentyNineLevelOneRows", [](auto& rows) { rows[28] = row("1", 28); }, 28, "Lv",
     "level-1 row number 29; the table holds 28"},
    {"LevelNotPlayed", [](auto& rows) { rows[47] = row("3", 47); }, 47, "Lv", "level 3 is not played"},
    {"LevelOneRowAfterTheLevelTwoRows", [](auto& rows) { std::swap(rows[27], rows[28]); }, 28, "Lv",
     "a level-1 row after the level-2 rows"},
    {"ThreeIdenticalAnswers", [](auto& rows) { rows[12] = "1,pic12,이름,같음,같음,같음"; }, 12, "q2",
     "\"같음\" is the same as q1"},
    {"EmptyAnswer", [](auto& rows) { rows[40] = "2,pic40,이름,,나,다"; }, 40, "q1", "empty"},
    {"TooFewLevelTwoRows", [](auto& rows) { rows.resize(47); }, SIZE_MAX, "Lv", "19 level-2 rows; needs at least 20"},
};

class ChooseNameCheck : public ::testing::TestWithParam<Fault> {
protected:
    // Writes the table and a picture for every "picN" into a fresh resources folder.
    std::filesystem::path resourcesWith(const std::vector<std::string>& rows) {
        auto root = test::freshTempDir("choose-name-check");
        std::filesystem::create_directories(root / "tables");
        std::ofstream table(root / "tables/ChooseName.csv");
        table << "Lv,Pic,q0,q1,q2,q3\n";
        for (const std::string& r : rows) table << r << "\n";
        for (int i = 0; i < 48; ++i)
            test::writePng(root / ("Game_Img/ChooseName/pic" + std::to_string(i) + ".png"), 2, 2,
                           [](int, int) { return 0xFF336699u; });
        return root;
    }
    std::vector<CheckProblem> check(const std::vector<std::string>& rows) {
        FolderResources resources(resourcesWith(rows));
        ResourceCheck c(resources);
        checkChooseNameTable(c);
        return c.problems();
    }
};

TEST_F(ChooseNameCheck, AGoodTableAndItsPicturesPass) {
    auto problems = check(goodRows());
    for (const CheckProblem& p : problems) ADD_FAILURE() << describe(p);
}

TEST_P(ChooseNameCheck, AFaultIsNamedByTableRowAndColumn) {
    const Fault& f = GetParam();
    std::vector<std::string> rows = goodRows();
    f.spoil(rows);
    auto problems = check(rows);
    ASSERT_FALSE(problems.empty());
    bool named = false;
    for (const CheckProblem& p : problems)
        named |= p.table == "ChooseName" && p.row == (f.row == SIZE_MAX ? std::nullopt : std::optional(f.row)) &&
                 p.column == f.column && p.message.find(f.message) != std::string::npos;
    std::string all;
    for (const CheckProblem& p : problems) all += describe(p) + "\n";
    EXPECT_TRUE(named) << all;
}

INSTANTIATE_TEST_SUITE_P(Faults, ChooseNameCheck, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChooseNameCheck, AMissingTableIsAProblem) {
    auto root = test::freshTempDir("choose-name-none");
    FolderResources resources(root);
    ResourceCheck c(resources);
    checkChooseNameTable(c);
    ASSERT_EQ(c.problems().size(), 1u);
    EXPECT_EQ(describe(c.problems()[0]), "ChooseName: no such table: tables/ChooseName.csv does not ship");
}

}  // namespace
}  // namespace sb
