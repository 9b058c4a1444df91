#include "platform/resources.hpp"
#include "support/test_paths.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace sb {

TEST(FolderResources, ReadsTablesByNameAndTellsMissingOnesApart) {
    auto root = test::freshTempDir("resources");
    std::filesystem::create_directories(root / "tables");
    std::filesystem::create_directories(root / "Game_Img/Part");
    std::ofstream(root / "tables/Words.csv") << "Lv,Q\n1,하늘\n";
    std::ofstream(root / "Game_Img/Part/3.png") << "png";
    FolderResources res(root);

    EXPECT_EQ(res.text("Words"), "Lv,Q\n1,하늘\n");
    EXPECT_FALSE(res.text("Nothing").has_value());
    EXPECT_TRUE(res.hasPicture("Game_Img/Part/3"));
    EXPECT_FALSE(res.hasPicture("Game_Img/Part/4"));
    EXPECT_EQ(res.file("Game_Img/Part/3"), root / "Game_Img/Part/3.png");
}

}  // namespace sb
