#include "support/run_app.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;

const std::string kOpenGame = test::openGameScript("game3Btn", "GameMake10");

// With a fixed seed the round is the same on every run: a first run reads the equation, a second
// presses the number that completes it, as a person doing the sum would.
TEST(Make10RoundScript, TheRightNumberFadesInScoresAndIsKeptAsTheBest) {
    auto peek = test::runScript(kOpenGame + "text GameMake10/board/equationCard/Ques\n", "", "--seed 9");
    ASSERT_EQ(peek.status, 0) << peek.err;
    ASSERT_EQ(peek.lines().size(), 1u);
    const int missing = 10 - std::stoi(peek.lines()[0]);

    auto data = test::freshTempDir("make10-data").string();
    auto play = test::runScript(kOpenGame + "press-text " + std::to_string(missing) +
                                    "\n"
                                    "frames 3\n"
                                    "active GameMake10/board/equationCard/Answer\n"
                                    "text GameMake10/statusBar/scoreTX\n"
                                    "seconds 1.1\n"
                                    "text GameMake10/statusBar/scoreTX\n"
                                    "seconds 61\n"
                                    "text GameMake10/gamePopUp/card/highScoreText\n"
                                    "pref Game10Make1\n",
                                data, "--seed 9");
    ASSERT_EQ(play.status, 0) << play.err;
    EXPECT_THAT(play.lines(), ElementsAre("1", "점수 : 0", "점수 : 30", "30", "30"));
}

}  // namespace
}  // namespace sb
