#include "services/csv_reader.hpp"
#include "support/csv_describe.hpp"
#include "support/csv_edge_cases.hpp"
#include "support/literal_csv.hpp"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

namespace sb {
namespace {

// Compares row by row and column by column, including each value's kind and exact bits.
::testing::AssertionResult readsLikeTheLiteralPatterns(const std::string& text) {
    const CsvTable fast = CSVReader::Parse(text);
    const CsvTable literal = test::literalRead(text);
    auto failure = [&](const std::string& what) {
        return ::testing::AssertionFailure() << what << "\n  input: \"" << test::escaped(text) << "\"";
    };
    if (fast.size() != literal.size())
        return failure("row count " + std::to_string(fast.size()) + ", literal " + std::to_string(literal.size()));
    for (std::size_t i = 0; i < fast.size(); ++i) {
        if (fast[i].entries() != literal[i].entries()) {
            return failure("row " + std::to_string(i) + ": \"" + test::escaped(test::describe(fast[i])) +
                           "\", literal \"" + test::escaped(test::describe(literal[i])) + "\"");
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(CsvDifferential, EdgeCaseTablesMatchTheLiteralReading) {
    for (const test::CsvEdgeCase& c : test::csvEdgeCases()) EXPECT_TRUE(readsLikeTheLiteralPatterns(c.text)) << c.name;
}

// Every text of up to six characters over the characters that steer splitting and cleaning,
// alone and after a header that has quotes and a repeated name.
TEST(CsvDifferential, AllShortTextsMatchTheLiteralReading) {
    constexpr std::string_view alphabet = "\",\\\n\ra1";
    std::string text;
    int checked = 0;
    auto visit = [&](auto&& self, std::size_t length) -> bool {
        if (length == text.size()) {
            ++checked;
            auto result = readsLikeTheLiteralPatterns(text);
            if (result) result = readsLikeTheLiteralPatterns("A,\"B\",A\n" + text);
            EXPECT_TRUE(result);
            return static_cast<bool>(result);
        }
        for (char c : alphabet) {
            text.push_back(c);
            const bool ok = self(self, length);
            text.pop_back();
            if (!ok) return false;
        }
        return true;
    };
    for (std::size_t length = 0; length <= 6; ++length)
        if (!visit(visit, length)) return;
    EXPECT_EQ(checked, 1 + 7 + 49 + 343 + 2401 + 16807 + 117649);
}

// Random tables from a fixed seed, so a failure repeats; lines mix every kind of break, and
// break characters also appear inside lines, as in a badly saved file.
TEST(CsvDifferential, RandomTablesMatchTheLiteralReading) {
    const std::vector<std::string> pieces = {
        "\"", "\"", ",", ",", ",", "\\", "\r", "\n", "a", "Q", "z", "0", "1", "7", "9", " ", "-", "+", ".", "e",
        "E", "하", "늘", "사과", "\t"};
    const std::vector<std::string> breaks = {"\n", "\r\n", "\n\r", "\r"};
    std::mt19937 random(20240611);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };

    int lines = 0;
    for (int table = 0; lines < 20000; ++table) {
        std::string text = table % 3 == 0 ? "Lv,Q,\"A\",Q,Note\n" : "";
        const std::size_t lineCount = 1 + pick(12);
        for (std::size_t l = 0; l < lineCount; ++l, ++lines) {
            const std::size_t length = pick(24);
            for (std::size_t k = 0; k < length; ++k) text += pieces[pick(pieces.size())];
            if (l + 1 < lineCount || pick(2) == 0) text += breaks[pick(breaks.size())];
        }
        ASSERT_TRUE(readsLikeTheLiteralPatterns(text)) << "table " << table;
    }
}

}  // namespace
}  // namespace sb
