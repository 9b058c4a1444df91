#include "support/run_app.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace sb {
namespace {

using ::testing::HasSubstr;

// Tries WHAT up to a few hundred times, a little apart, until it holds: the other process
// needs a moment to start, and the test does not depend on how long.
bool eventually(const std::function<bool()>& what) {
    for (int i = 0; i < 400; ++i) {
        if (what()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

TEST(SecondCopy, BringsTheFirstCopysWindowForwardAndEnds) {
    const auto dir = test::freshTempDir("second-copy");
    const auto data = dir / "data";
    const std::vector<std::string> env{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + dir.string()};
    const auto firstErr = dir / "first.txt", secondErr = dir / "second.txt";
    test::BackgroundApp first("--data-dir " + data.string(), env, firstErr);
    // The second copy starts only once the first holds the folder; else it would be the first.
    ASSERT_TRUE(eventually([&] { return test::fileText(firstErr).find("the only copy for") != std::string::npos; }))
        << test::fileText(firstErr);

    test::BackgroundApp second("--data-dir " + data.string(), env, secondErr);
    EXPECT_TRUE(eventually([&] { return test::fileText(secondErr).find("이미 열려") != std::string::npos; }))
        << test::fileText(secondErr);
    EXPECT_THAT(test::fileText(secondErr), HasSubstr("그 창을 앞으로 가져왔습니다"));
    EXPECT_TRUE(eventually([&] { return test::fileText(firstErr).find("brought forward") != std::string::npos; }))
        << test::fileText(firstErr);
    EXPECT_TRUE(second.ended()) << "the second copy ends by itself";

    auto elsewhere = test::runScript("scene\n", (dir / "other").string());
    EXPECT_EQ(elsewhere.status, 0) << "another data folder is another app: " << elsewhere.err;
}

TEST(SecondCopy, AStartUpErrorNamesTheFileOnStandardError) {
    const auto dir = test::freshTempDir("start-error");
    auto run = test::runApp("--config " + (dir / "missing.json").string() + " --data-dir " + (dir / "data").string(),
                            "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy DISPLAY= WAYLAND_DISPLAY=");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr((dir / "missing.json").string()));
    EXPECT_THAT(run.err, HasSubstr("설정 파일을 읽을 수 없습니다"));
}

TEST(SecondCopy, ADamagedSettingsFileOpensTheAppWithTheDefaultsAndSaysSo) {
    const auto dir = test::freshTempDir("damaged-settings");
    const auto file = dir / "settings.json";
    std::ofstream(file) << "{\"homepage\": ";
    auto run = test::runScript("frames 2\ntext noticeBox/card/noticeText\n", (dir / "data").string(),
                               "--config " + file.string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr(file.string()));
    EXPECT_THAT(run.out, HasSubstr("기본 설정으로 열었습니다"));
}

}  // namespace
}  // namespace sb
