#include "support/run_app.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;

const std::string kOpenGame = test::openGameScript("game6Btn", "GameSC6");
// The first firefly shows just after 4 s of play.
const std::string kFirstFirefly = kOpenGame + "seconds 4.1\n";

// With a fixed seed the firefly pops up at the same place on every run: a first run asks where
// it is drawn, a second taps it there, as a finger would.
TEST(BandiRoundScript, ACaughtFireflyScoresAndIsKeptAsTheBest) {
    auto peek = test::runScript(kFirstFirefly + "where GameSC6/board/playSpace/playArea/Target\n", "", "--seed 4");
    ASSERT_EQ(peek.status, 0) << peek.err;
    ASSERT_EQ(peek.lines().size(), 1u);

    auto data = test::freshTempDir("bandi-data").string();
    auto play = test::runScript(kFirstFirefly + "text GameSC6/statusBar/scoreTX\n"
                                                "tap " + peek.lines()[0] + "\n"
                                                "frames 1\n"
                                                "text GameSC6/statusBar/scoreTX\n"
                                                "text GameSC6/board/playSpace/playArea/textEffect\n"
                                                "seconds 86\n"
                                                "active GameSC6/gamePopUp\n"
                                                "text GameSC6/statusBar/timeTX\n"
                                                "text GameSC6/gamePopUp/card/highScoreText\n"
                                                "pref Bandi1\n",
                                data, "--seed 4");
    ASSERT_EQ(play.status, 0) << play.err;
    EXPECT_THAT(play.lines(), ElementsAre("점수 : 0", "점수 : 30", "+30", "1", "시간 : 0", "30", "30"));
}

}  // namespace
}  // namespace sb
