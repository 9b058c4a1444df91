#include "support/run_app.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;

const std::string kOpenQuiz = test::openGameScript("game1Btn", "QuizAntonym");

// With a fixed seed the round is the same on every run, so a first run can read the right
// answer that a second run then presses by its label, as a person reading the screen would.
TEST(AntonymRoundScript, APlayedRoundKeepsItsBestScoreAcrossRuns) {
    auto peek = test::runScript(kOpenQuiz + "text QuizAntonym/board/answerText\n", "", "--seed 5");
    ASSERT_EQ(peek.status, 0) << peek.err;
    ASSERT_EQ(peek.lines().size(), 1u);
    const std::string right = peek.lines()[0];

    auto data = test::freshTempDir("antonym-data").string();
    auto play = test::runScript(kOpenQuiz + "press-text " + right +
                                    "\n"
                                    "seconds 0.6\n"
                                    "text QuizAntonym/statusBar/scoreTX\n"
                                    "seconds 61\n"
                                    "active QuizAntonym/gamePopUp\n"
                                    "text QuizAntonym/gamePopUp/card/resultText\n"
                                    "pref Antonym1\n",
                                data, "--seed 5");
    ASSERT_EQ(play.status, 0) << play.err;
    EXPECT_THAT(play.lines(), ElementsAre("점수 : 30", "1", "30", "30"));

    auto later = test::runScript("pref Antonym1\n", data);
    EXPECT_THAT(later.lines(), ElementsAre("30"));
}

}  // namespace
}  // namespace sb
