#include "activities/picture_saving.hpp"
#include "platform/child_process.hpp"

#include <gtest/gtest.h>

namespace sb {
namespace {

using Paths = std::vector<std::filesystem::path>;

TEST(PictureFolderChoices, PutsTheSettingThenTheDesktopsFolderThenPicturesAndHomeLeavingOutRelativeAndRepeated) {
    struct Case {
        const char* configured;
        std::optional<std::string> xdg;
        Paths expected;
    } cases[] = {
        {"", "/home/kim/사진\n", {"/home/kim/사진", "/home/kim/Pictures", "/home/kim"}},
        {"/srv/drawings", "/home/kim/사진", {"/srv/drawings", "/home/kim/사진", "/home/kim/Pictures", "/home/kim"}},
        {"", std::nullopt, {"/home/kim/Pictures", "/home/kim"}},
        // With no Pictures folder configured the desktop answers with the home folder itself.
        {"", "/home/kim\n", {"/home/kim/Pictures", "/home/kim"}},
        {"drawings", "사진", {"/home/kim/Pictures", "/home/kim"}},
    };
    for (const auto& c : cases) EXPECT_EQ(pictureFolderChoices(c.configured, c.xdg, "/home/kim"), c.expected) << c.configured;
    EXPECT_EQ(pictureFolderChoices("", std::nullopt, ""), Paths{});
}

TEST(DrawingFileName, SaysTheDateAndTimeAndNumbersLaterCopies) {
    const LocalDateTime at{2026, 12, 4, 9, 5, 30, 5};
    EXPECT_EQ(drawingFileName(at), "그림 2026년 12월 4일 9시 5분.png");
    EXPECT_EQ(drawingFileName(at, 2), "그림 2026년 12월 4일 9시 5분 (2).png");
}

TEST(RunAndRead, GivesWhatTheChildPrintedOnlyWhenItSucceeded) {
    EXPECT_EQ(runAndRead({"printf", "%s\\n", "/home/kim/사진"}), "/home/kim/사진\n");
    EXPECT_EQ(runAndRead({"printf", "%s", "; rm -rf /"}), "; rm -rf /") << "arguments reach the program as they are";
    EXPECT_EQ(runAndRead({"printf", "abcdef"}, 3), "abc");
    EXPECT_EQ(runAndRead({"false"}), std::nullopt);
    EXPECT_EQ(runAndRead({"no-such-program-sarangbang"}), std::nullopt);
    EXPECT_EQ(runAndRead({}), std::nullopt);
}

}  // namespace
}  // namespace sb
