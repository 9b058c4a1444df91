#include "services/table_dump.hpp"
#include "support/test_paths.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace sb {
namespace {

// The same table through both ways of naming it: a shipped name and a .csv path.
TEST(TableCommand, PrintsOneJsonObjectPerRowInHeaderOrder) {
    const auto root = test::freshTempDir("table-command");
    std::filesystem::create_directories(root / "tables");
    const std::string table =
        "Lv,Q,A,Q\r\n1,\"사과, 배\",1.5,\"그는 \"\"네\"\"라고\"\n\n02,하늘\n3,\\탭\t,10e2\n4,\xFF값\n";
    std::ofstream(root / "tables/Sample.csv", std::ios::binary) << table;
    const FolderResources resources(root);
    const std::string expected =
        "{\"Lv\":\"int:1\",\"Q\":\"text:그는 \\\"\\\"네\\\"\\\"라고\",\"A\":\"real:1.5\"}\n"
        "{\"Lv\":\"int:2\",\"Q\":\"text:하늘\"}\n"
        "{\"Lv\":\"int:3\",\"Q\":\"text:탭\\t\",\"A\":\"real:1000\"}\n"
        "{\"Lv\":\"int:4\",\"Q\":\"text:\xEF\xBF\xBD값\"}\n";  // a stray byte still gives valid UTF-8

    for (const std::string& arg : {std::string("Sample"), (root / "tables/Sample.csv").string()}) {
        std::ostringstream out, err;
        EXPECT_EQ(runTableCommand(arg, out, err, resources), 0) << arg;
        EXPECT_EQ(out.str(), expected) << arg;
        EXPECT_EQ(err.str(), "");
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) EXPECT_TRUE(nlohmann::json::parse(line).is_object()) << line;
    }
}

TEST(TableCommand, MissingTableOrFileSaysSoAndReturnsTwo) {
    const auto root = test::freshTempDir("table-command-missing");
    const FolderResources resources(root);
    std::filesystem::create_directories(root / "folder.csv");
    for (const std::string& arg :
         {std::string("Antonym"), (root / "nowhere/Antonym.csv").string(), (root / "folder.csv").string()}) {
        std::ostringstream out, err;
        EXPECT_EQ(runTableCommand(arg, out, err, resources), 2) << arg;
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("표를 찾을 수 없습니다: " + arg), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("table not found"), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace sb
