#include "support/run_app.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Automation, DrivesTheMainMenuAndPrintsWhatItShows) {
    auto run = test::runScript(
        "scene mainmenu\n"
        "# open the game room and a group\n"
        "press gameRoomBtn\n"
        "active gameRoom\n"
        "press-text 낱말 게임\n"
        "active game1\n"
        "text game1/titleBar/title\n"
        "key Escape\n"
        "active QBox\n"
        "tree QBox\n");
    ASSERT_EQ(run.status, 0) << run.err;
    auto lines = run.lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[2], "낱말 게임");
    EXPECT_EQ(lines[3], "1");
    EXPECT_EQ(lines[4], "QBox [on]");
    EXPECT_THAT(run.out, HasSubstr("    question [on] \"종료하시겠습니까?\""));
}

TEST(Automation, StartsOnTheTitleScene) {
    auto run = test::runScript("scene\nactive loginUI\npress guestBtn\nframes 1\nscene\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.lines(), ElementsAre("title", "1", "mainmenu"));
}

TEST(Automation, StopsWithTheLineNumberOnABadPath) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"scene mainmenu\nframes 2\npress noSuchThing\nactive menuhome\n", "line 3: no object named noSuchThing"},
        {"scene mainmenu\n\n# comment\ntext label\n", "line 4: the name label is ambiguous"},
        {"scene mainmenu\ntext menuhome/nothing\n", "line 2: menuhome has no child nothing"},
        {"jump 3\n", "line 1: unknown command jump"},
        {"frames many\n", "line 1: expected a number"},
    };
    for (const auto& c : cases) {
        auto run = test::runScript(c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_THAT(run.err, HasSubstr(c.message)) << c.script;
        EXPECT_TRUE(run.out.empty()) << "nothing after the failing line runs: " << run.out;
    }
}

TEST(Automation, TapsReachTheButtonUnderTheFingerOnly) {
    // The game-room tile sits in the left column of the first row of room tiles, below today's exercise.
    auto run = test::runScript("scene mainmenu\ntap 290 1015\nactive gameRoom\ntap 5 5\nactive gameRoom\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.lines(), ElementsAre("1", "1"));
}

TEST(CommandLine, AnswersHelpVersionAndRefusesUnknownArguments) {
    auto help = test::runApp("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("--headless"));
    EXPECT_THAT(help.out, HasSubstr("--account-url URL"));
    EXPECT_THAT(help.out, HasSubstr("--account-ca FILE"));
    auto version = test::runApp("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.out, HasSubstr("sarangbang "));
    auto wrong = test::runApp("--colour blue");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_THAT(wrong.err, HasSubstr("unknown argument --colour"));
    auto badWindow = test::runApp("--window 10by20");
    EXPECT_EQ(badWindow.status, 2);
}

}  // namespace
}  // namespace sb
