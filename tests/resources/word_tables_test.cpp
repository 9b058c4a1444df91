#include "platform/resources.hpp"
#include "services/csv_reader.hpp"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <gtest/gtest.h>

namespace sb {
namespace {

// The word quizzes show one question, its answer and three answers of other rows of the same
// level, so each level needs enough rows and no repeated question or answer.
class WordTable : public ::testing::TestWithParam<const char*> {};

TEST_P(WordTable, HasEnoughDistinctRowsPerLevel) {
    const std::string name = GetParam();
    FolderResources res(defaultResourceRoot());
    const CsvTable table = CSVReader::Read(res, name);

    std::map<int32_t, int> rowsPerLevel;
    std::map<int32_t, std::set<std::string>> questions;
    std::map<int32_t, std::set<std::string>> answers;

    for (size_t i = 0; i < table.size(); ++i) {
        const CsvRow& row = table[i];
        SCOPED_TRACE(name + " data row " + std::to_string(i + 1));
        ASSERT_TRUE(row.has("Lv"));
        ASSERT_TRUE(row.has("Q"));
        ASSERT_TRUE(row.has("A"));

        const CsvValue& lv = row.at("Lv");
        ASSERT_EQ(lv.kind(), CsvValue::Kind::Integer);
        const int32_t level = lv.intValue();
        ASSERT_TRUE(level == 1 || level == 2) << "level " << level;

        const CsvValue& q = row.at("Q");
        const CsvValue& a = row.at("A");
        ASSERT_EQ(q.kind(), CsvValue::Kind::Text);
        ASSERT_EQ(a.kind(), CsvValue::Kind::Text);
        ASSERT_FALSE(q.text().empty());
        ASSERT_FALSE(a.text().empty());

        ++rowsPerLevel[level];
        EXPECT_TRUE(questions[level].insert(q.text()).second) << "question repeated: " << q.text();
        EXPECT_TRUE(answers[level].insert(a.text()).second) << "answer repeated: " << a.text();
    }

    EXPECT_GE(rowsPerLevel[1], 40) << name;
    EXPECT_GE(rowsPerLevel[2], 20) << name;
}

INSTANTIATE_TEST_SUITE_P(Words, WordTable, ::testing::Values("Antonym", "Synonym"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace sb
