#include "services/resource_check.hpp"
#include "support/run_app.hpp"
#include "support/test_paths.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace sb {
namespace {

TEST(CheckCommand, PrintsEachProblemByTableAndRowThenASummaryAndReturnsOne) {
    const auto root = test::freshTempDir("check-command");
    FolderResources resources(root);
    const std::vector<ResourceRule> rules = {
        {"Later", [](ResourceCheck& c) { c.add({"B", 7, "q1", "second"}); }},
        {"First", [](ResourceCheck& c) {
             c.add({"A", 9, "Lv", "late row"});
             c.add({"A", 2, "Pic", "early row"});
             c.add({"A", std::nullopt, "Lv", "whole table"});
         }},
    };
    std::ostringstream out;
    EXPECT_EQ(runResourceCheck(rules, resources, out), 1);
    EXPECT_EQ(out.str(),
              "B row 7 column \"q1\": second\n"
              "A column \"Lv\": whole table\n"
              "A row 2 column \"Pic\": early row\n"
              "A row 9 column \"Lv\": late row\n"
              "문제 4개 (4 problems). Rows count from 0, the first line after the header, as `sarangbang table` lists "
              "them.\n");
}

TEST(CheckCommand, TheShippedResourcesAreAllGoodAndExtraArgumentsAreAUsageError) {
    test::AppRun good = test::runApp("check");
    EXPECT_EQ(good.status, 0) << good.out << good.err;
    ASSERT_EQ(good.lines().size(), 1u) << good.out;
    EXPECT_TRUE(good.lines()[0].starts_with("이상 없음")) << good.out;
    EXPECT_NE(good.out.find("all good"), std::string::npos);

    for (const char* args : {"check Antonym", "check --headless", "table Antonym check"}) {
        test::AppRun extra = test::runApp(args);
        EXPECT_EQ(extra.status, 2) << args;
        EXPECT_NE(extra.err.find("사용법 (usage)"), std::string::npos) << args << ": " << extra.err;
    }
}

}  // namespace
}  // namespace sb
