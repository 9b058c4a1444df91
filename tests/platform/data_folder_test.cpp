#include "platform/data_folder.hpp"
#include "support/test_paths.hpp"

#include <gtest/gtest.h>

namespace sb {

TEST(DataFolder, WritesWholeFilesAndReadsThemBack) {
    DataFolder folder(test::freshTempDir("data") / "nested");
    EXPECT_FALSE(folder.exists("MarovelData.json"));
    EXPECT_FALSE(folder.readAll("MarovelData.json").has_value());
    folder.writeAll("MarovelData.json", R"({"isClear2":false})");
    folder.writeAll("MarovelData.json", "{}");
    EXPECT_TRUE(folder.exists("MarovelData.json"));
    EXPECT_EQ(folder.readAll("MarovelData.json"), "{}") << "the whole file is replaced";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "MarovelData.json.tmp"));
}

}  // namespace sb
