#include "platform/pictures.hpp"
#include "platform/resources.hpp"
#include "support/test_paths.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace sb {
namespace {

TEST(PicturesTest, AShippedPictureLoadsUnderItsPathAndAMissingOneLoadsAsNone) {
    auto root = test::freshTempDir("pictures");
    std::filesystem::create_directories(root / "Game_Img/Total_Animal");
    std::ofstream(root / "Game_Img/Total_Animal/12.png") << "png";
    FolderResources resources(root);
    Pictures pictures(resources);

    Picture found = pictures.load("Game_Img/Total_Animal/12");
    EXPECT_EQ(found.path(), "Game_Img/Total_Animal/12");
    EXPECT_EQ(found.name(), "12");
    EXPECT_TRUE(pictures.load("Game_Img/Total_Animal/13").empty());
    EXPECT_FALSE(pictures.load("Game_Img/Total_Animal/13"));
}

TEST(PicturesTest, APictureNameIsWhatFollowsTheLastSlash) {
    EXPECT_EQ(Picture("Game_Img/Gapja/12zi_Q/rat").name(), "rat");
    EXPECT_EQ(Picture("plain").name(), "plain");
}

}  // namespace
}  // namespace sb
