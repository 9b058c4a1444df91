#include "games/words/word_quiz_check.hpp"
#include "platform/resources.hpp"

#include <gtest/gtest.h>

namespace sb {
namespace {

// The shipped word tables hold what the quizzes need; the rule says what that is.
class WordTable : public ::testing::TestWithParam<const char*> {};

TEST_P(WordTable, PassesTheWordQuizRule) {
    auto resources = shippedResources();
    ResourceCheck check(*resources);
    checkWordQuizTable(check, GetParam());
    for (const CheckProblem& p : check.problems()) ADD_FAILURE() << describe(p);
    EXPECT_EQ(check.tablesRead(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Words, WordTable, ::testing::Values("Antonym", "Synonym"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace sb
