#include "support/run_app.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

// A touch game played from its entry through the built app, as a person would: look where a
// target shows, tap there, and again, through two waves. The app runs the same round on every
// run with its seed, so each look replays the taps so far and then asks where the next target is.
struct Case {
    const char* behaviour;
    const char* stage;  // the game's object, under which the targets drift
    const char* levelBtn;
    const char* bestKey;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.bestKey; }

class TouchGameRound : public ::testing::TestWithParam<Case> {};

TEST_P(TouchGameRound, TappingTheTargetsWhereTheyShowClearsTwoWavesAndEndsInTheResultPopup) {
    const Case& c = GetParam();
    const std::string game = c.behaviour;
    const std::string target = game + "/board/" + c.stage + "/Target";
    std::string script = test::openGameScript("game6Btn", game, c.levelBtn) + "seconds 0.5\n";
    constexpr int kTaps = 4;  // the two targets of wave 1, then the two of wave 2
    for (int i = 0; i < kTaps; ++i) {
        const auto look = test::runScript(script + "where " + target + "\n", "", "--seed 21");
        ASSERT_EQ(look.status, 0) << look.err;
        ASSERT_EQ(look.lines().size(), 1u) << look.out;
        script += "tap " + look.lines()[0] + "\nseconds 0.3\n";
    }
    script += "text " + game + "/statusBar/scoreTX\ntext " + game + "/board/counterCard/fruitCounter\nseconds 60\n" +
              "active " + game + "/gamePopUp\ntext " + game + "/gamePopUp/card/resultText\npref " + c.bestKey + "\n";
    const auto data = test::freshTempDir("touch-game-data").string();
    const auto play = test::runScript(script, data, "--seed 21");
    ASSERT_EQ(play.status, 0) << play.err;
    EXPECT_THAT(play.lines(), ::testing::ElementsAre("점수 : 200", "2", "1", "200", "200"))
        << "four targets at 50, the third wave waiting with its two";
}

INSTANTIATE_TEST_SUITE_P(Games, TouchGameRound,
                         ::testing::Values(Case{"GameFruit", "Game_BandyEasyHard", "easyBtn", "Fruit1"},
                                           Case{"GameInsect", "Game_Insect", "hardBtn", "Insect2"}));

}  // namespace
}  // namespace sb
