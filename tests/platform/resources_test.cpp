#include "platform/resources.hpp"
#include "support/test_paths.hpp"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace sb {

TEST(FolderResources, ReadsTablesByNameAndTellsMissingOnesApart) {
    auto root = test::freshTempDir("resources");
    std::filesystem::create_directories(root / "tables");
    std::filesystem::create_directories(root / "Game_Img/Part");
    std::ofstream(root / "tables/Words.csv") << "Lv,Q,A\n1,하늘\n";
    std::ofstream(root / "Game_Img/Part/3.png") << "png";
    FolderResources res(root);

    EXPECT_EQ(res.text("Words"), "Lv,Q,A\n1,하늘\n");
    EXPECT_FALSE(res.text("Nothing").has_value());
    EXPECT_TRUE(res.hasPicture("Game_Img/Part/3"));
    EXPECT_FALSE(res.hasPicture("Game_Img/Part/4"));
    EXPECT_EQ(res.file("Game_Img/Part/3"), root / "Game_Img/Part/3.png");
}

TEST(FolderResources, PicturesComeFromTheirOwnFolderWhenGiven) {
    auto root = test::freshTempDir("resources-split");
    std::filesystem::create_directories(root / "shipped/Game_Img/Part");
    std::filesystem::create_directories(root / "made/Game_Img/Part");
    std::ofstream(root / "shipped/Game_Img/Part/1.png") << "png";
    std::ofstream(root / "made/Game_Img/Part/2.png") << "png";
    FolderResources res(root / "shipped", root / "made");

    EXPECT_FALSE(res.hasPicture("Game_Img/Part/1"));
    EXPECT_TRUE(res.hasPicture("Game_Img/Part/2"));
    EXPECT_EQ(res.pictureFile("Game_Img/Part/2"), root / "made/Game_Img/Part/2.png");
    EXPECT_FALSE(res.hasPicture("Game_Img/Part")) << "a folder is no picture";
}

// The roots as an installed app, a build and a user with variables see them.
TEST(ResourceRoots, VariablesOverAnInstalledShareFolderOverThisBuild) {
    auto share = test::freshTempDir("share");
    auto none = test::freshTempDir("share-empty");
    std::filesystem::create_directories(share / "tables");
    unsetenv("SARANGBANG_RESOURCES");
    unsetenv("SARANGBANG_PICTURES");

    ResourceRoots installed = resourceRoots(share);
    EXPECT_EQ(installed.resources, share);
    EXPECT_EQ(installed.pictures, share / "pictures");

    ResourceRoots build = resourceRoots(none);
    EXPECT_EQ(build.resources, std::filesystem::path(SARANGBANG_RESOURCES));
    EXPECT_EQ(build.pictures, std::filesystem::path(SARANGBANG_PICTURES));

    setenv("SARANGBANG_PICTURES", "/elsewhere/pictures", 1);
    ResourceRoots overridden = resourceRoots(share);
    EXPECT_EQ(overridden.resources, share);
    EXPECT_EQ(overridden.pictures, "/elsewhere/pictures");
    unsetenv("SARANGBANG_PICTURES");
}

}  // namespace sb
