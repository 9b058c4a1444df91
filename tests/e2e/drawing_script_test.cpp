#include "platform/png_decoder.hpp"
#include "support/run_app.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace sb {
namespace {

namespace fs = std::filesystem;

// A line drawn with the script's drag and saved from the drawing page lands, as a PNG holding
// that line, in the pictures folder the settings file names.
TEST(DrawingScript, ADraggedLineIsSavedWhereTheSettingsSay) {
    const fs::path dir = test::freshTempDir("drawing-script");
    const fs::path folder = dir / "그림 모음";
    const fs::path settings = dir / "settings.json";
    std::ofstream(settings) << R"({"picturesFolder": ")" << folder.string() << R"("})";
    test::AppRun run = test::runScript(
        "scene mainmenu\npress actiRoomBtn\npress actiRoom3Btn\nframes 1\ndrag 200 400 800 500\n"
        "press actiRoom3/saveBtn\ntext actiRoom3/savedPop/card/savedText\n",
        "", "--config " + settings.string());
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(fs::is_directory(folder));
    std::vector<fs::path> saved;
    for (const auto& e : fs::directory_iterator(folder)) saved.push_back(e.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_THAT(run.out, ::testing::HasSubstr("저장한 곳: " + folder.string()));
    const auto picture = decodePng(saved[0]);
    ASSERT_TRUE(picture);
    // The paper begins at (40, 240) of the canvas: the middle of the line is at (460, 210) on it.
    auto red = [&](int x, int y) { return picture->bgra[(static_cast<std::size_t>(y) * picture->width + x) * 4 + 2]; };
    EXPECT_LT(red(460, 210), 64) << "dark ink on the line";
    EXPECT_EQ(red(460, 600), 255) << "white paper away from it";
}

}  // namespace
}  // namespace sb
