#include "services/csv_reader.hpp"
#include "support/csv_describe.hpp"
#include "support/csv_edge_cases.hpp"
#include "support/memory_resources.hpp"

#include <gtest/gtest.h>
#include <map>

namespace sb {
namespace {

using test::describe;

class CsvEdgeCaseTest : public ::testing::TestWithParam<test::CsvEdgeCase> {};

TEST_P(CsvEdgeCaseTest, ReadsAsExpected) {
    const test::CsvEdgeCase& c = GetParam();
    EXPECT_EQ(describe(CSVReader::Parse(c.text)), c.rows) << "table: " << test::escaped(c.text);
}

INSTANTIATE_TEST_SUITE_P(Tables, CsvEdgeCaseTest, ::testing::ValuesIn(test::csvEdgeCases()),
                         [](const auto& info) { return info.param.name; });

using test::MemoryResources;

TEST(CSVReaderRead, MissingTableThrowsNamingIt) {
    MemoryResources resources;
    try {
        CSVReader::Read(resources, "Antonym");
        FAIL() << "no error for a missing table";
    } catch (const CsvMissingResource& e) {
        EXPECT_EQ(e.resource(), "Antonym");
        EXPECT_NE(std::string(e.what()).find("Antonym"), std::string::npos) << e.what();
    }
}

TEST(CSVReaderRead, EveryReadLoadsAgainAndGivesTheCallerItsOwnTable) {
    MemoryResources resources;
    resources.tables["Mimicry"] = "Lv,Q,A\n1,깡충깡충,토끼\n2,어슬렁,곰\n";

    CsvTable first = CSVReader::Read(resources, "Mimicry");
    first[0].set("A", CsvValue::text("___"));
    first[1].set("Extra", CsvValue::integer(9));
    CsvTable second = CSVReader::Read(resources, "Mimicry");
    EXPECT_EQ(describe(second),
              (std::vector<std::string>{"Lv=int:1|Q=text:깡충깡충|A=text:토끼", "Lv=int:2|Q=text:어슬렁|A=text:곰"}));

    resources.tables["Mimicry"] = "Lv,Q,A\n3,살금살금,고양이\n";
    EXPECT_EQ(describe(CSVReader::Read(resources, "Mimicry")),
              (std::vector<std::string>{"Lv=int:3|Q=text:살금살금|A=text:고양이"}));
    EXPECT_EQ(resources.loads, 3);
}

TEST(CsvRow, AtAndHasFollowThePresentColumns) {
    const CsvTable table = CSVReader::Parse("Lv,Q,A\n7,하늘\n");
    const CsvRow& row = table.at(0);
    EXPECT_TRUE(row.has("Lv"));
    EXPECT_TRUE(row.has("Q"));
    EXPECT_FALSE(row.has("A")) << "a column after the line's last cell is absent";
    EXPECT_FALSE(row.has("lv")) << "names are case-sensitive";
    EXPECT_EQ(row.at("Lv").intValue(), 7);
    try {
        (void)row.at("A");
        FAIL() << "no error for an absent column";
    } catch (const CsvMissingColumn& e) {
        EXPECT_NE(std::string(e.what()).find("A"), std::string::npos) << e.what();
    }
    EXPECT_THROW((void)row.at("Nope"), CsvMissingColumn);
}

// Rows point into storage shared with their table; a row kept after the table is gone, and a
// value copied out of it, must still hold every cell.
TEST(CsvRow, RowsAndValuesOutliveTheirTable) {
    const std::string note = "다음 중 뜻이 반대인 낱말을 고르세요, 천천히";
    CsvRow kept;
    CsvValue copied;
    {
        CsvTable table = CSVReader::Parse("Lv,Note,A\n3,\"" + note + "\",\\긴 답\\ 문장입니다 정말로\n");
        kept = table[0];
        copied = table[0].at("Note");
        table[0].set("Lv", CsvValue::integer(4));
    }
    EXPECT_EQ(describe(kept), "Lv=int:3|Note=text:" + note + "|A=text:긴 답 문장입니다 정말로");
    EXPECT_EQ(copied.text(), note);
    kept.set("A", CsvValue::text("짧게"));
    EXPECT_EQ(describe(kept), "Lv=int:3|Note=text:" + note + "|A=text:짧게");
}

TEST(CsvRow, SetRewritesFillsAndAddsWithoutTouchingOtherRows) {
    CsvTable table = CSVReader::Parse("A,B,C\n1\n2,x,y\n");
    CsvRow copy = table[1];

    table[0].set("A", CsvValue::text("first"));  // rewrite in place
    table[0].set("C", CsvValue::integer(3));      // a header column the short line lacked
    table[0].set("Z", CsvValue::real(0.5f));      // a column the header never had
    table[1].set("B", CsvValue::integer(-1));

    EXPECT_EQ(describe(table[0]), "A=text:first|C=int:3|Z=real:0.5");
    EXPECT_EQ(describe(table[1]), "A=int:2|B=int:-1|C=text:y");
    EXPECT_FALSE(table[1].has("Z")) << "rows share their columns, so additions must stay private";
    EXPECT_EQ(describe(copy), "A=int:2|B=text:x|C=text:y");

    CsvRow fresh;
    EXPECT_FALSE(fresh.has("A"));
    fresh.set("Q", CsvValue::text("바다"));
    fresh.set("Lv", CsvValue::integer(1));
    EXPECT_EQ(describe(fresh), "Q=text:바다|Lv=int:1");
}

}  // namespace
}  // namespace sb
