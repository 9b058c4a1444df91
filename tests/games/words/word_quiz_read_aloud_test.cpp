#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using Kind = RecordingAudio::Played::Kind;

class WordQuizReadAloud : public test::MainMenuSceneTest {
protected:
    void openAntonymQuiz() {
        press("gameRoomBtn");
        press("game1Btn");
        press("QuizAntonymEntry/easyBtn");
        frames(2);
    }
    std::string answerButton(int i) { return "QuizAntonym/board/answerBtn" + std::to_string(i); }
    // The question on the screen and its four answers in button order, as they should be heard.
    std::string shownQuestion() {
        std::string text = this->text("QuizAntonym/board/questionCard/Ques") + ". 보기, ";
        for (int i = 0; i < 4; ++i) text += (i ? ", " : "") + this->text(answerButton(i));
        return text + ".";
    }
    void answerRight() {
        for (int i = 0; i < 4; ++i)
            if (text(answerButton(i)) == text("QuizAntonym/board/answerText")) {
                press(answerButton(i));
                return;
            }
        ADD_FAILURE() << "no button shows the right answer";
    }
};

TEST_F(WordQuizReadAloud, TheInstructionThenEachQuestionWithItsAnswersAreReadAndEachNewOneStopsTheLast) {
    world().preferences().setInt("readAloud", 1);
    openAntonymQuiz();
    EXPECT_THAT(speech().said(), ::testing::ElementsAre("다음 단어와 반대되는 뜻을 가진 단어를 고르세요"))
        << "the question under the start popup waits for it to close";

    press("gameStartPopUp/startPopUp/startBtn");
    frames(1);
    const std::string first = shownQuestion();
    ASSERT_EQ(speech().said().size(), 2u);
    EXPECT_EQ(speech().said().back(), first);
    frames(1);
    const auto pieces = audio().ofKind(Kind::VoiceQueue);
    ASSERT_FALSE(pieces.empty()) << "what was made is played on the speech channel";
    EXPECT_EQ(pieces.back().samples, first.size());

    answerRight();
    seconds(1.6f);
    const std::string second = shownQuestion();
    EXPECT_NE(second, first);
    ASSERT_GE(speech().asked.size(), 2u);
    EXPECT_EQ(speech().asked.back(), "say " + second);
    EXPECT_EQ(speech().asked[speech().asked.size() - 2], "stop") << "the last question's speech stops first";
    // On the speech channel too: silenced after the first question's speech, before the next one's.
    std::vector<Kind> voice;
    for (const auto& p : audio().played())
        if (p.kind == Kind::VoiceQueue || p.kind == Kind::VoiceStop) voice.push_back(p.kind);
    ASSERT_GE(voice.size(), 3u);
    EXPECT_EQ(std::vector<Kind>(voice.end() - 3, voice.end()),
              (std::vector<Kind>{Kind::VoiceQueue, Kind::VoiceStop, Kind::VoiceQueue}));

    press("QuizAntonym/titleBar/backBtn");
    EXPECT_EQ(speech().asked.back(), "stop") << "leaving the game silences it";
}

// Every word quiz is read with its four answers, a covered word said as "빈칸", and never gives
// the right answer away before "보기".
TEST_F(WordQuizReadAloud, EveryWordQuizReadsItsQuestionWithTheGapSaidAndTheAnswerNotGivenAway) {
    struct Case {
        const char* group;
        const char* game;
        const char* level;
        const char* answerText;  // the right answer's hidden label; none: either half of a proverb
        bool saysGap;
    } cases[] = {
        {"game1", "QuizEuisung", "easyBtn", "board/answerText", true},
        {"game1", "QuizEuitae", "hardBtn", "board/answerText", true},
        {"game2", "QuizSokDam", "easyBtn", "board/questionCard/answerText", false},
        {"game2", "QuizSokDam", "hardBtn", nullptr, true},
        {"game2", "GameLastChar", "easyBtn", "board/questionCard/answerText", false},
        {"game2", "GameLastChar", "hardBtn", "board/questionCard/answerText", true},
        {"game2", "GameMonth", "hardBtn", "board/answerText", false},
    };
    world().preferences().setInt("readAloud", 1);
    for (const Case& c : cases) {
        const std::string game = c.game;
        press("gameRoomBtn");
        press(std::string(c.group) + "Btn");
        press(game + "Entry/" + c.level);
        press("gameStartPopUp/startPopUp/startBtn");
        frames(1);
        ASSERT_FALSE(speech().said().empty()) << game;
        const std::string said = speech().said().back();
        std::string choices = "보기, ";
        for (int i = 0; i < 4; ++i) choices += (i ? ", " : "") + text(game + "/board/answerBtn" + std::to_string(i));
        ASSERT_TRUE(said.ends_with(choices + ".")) << game << " " << c.level << ": " << said;
        EXPECT_EQ(said.find("?."), std::string::npos) << said;
        const std::string question = said.substr(0, said.size() - choices.size() - 1);
        EXPECT_EQ(question.find("?)"), std::string::npos) << said;
        EXPECT_EQ(question.find('\n'), std::string::npos) << said;
        EXPECT_EQ(question.find("빈칸") != std::string::npos, c.saysGap) << game << " " << c.level << ": " << said;
        if (c.answerText) {
            const std::string right = text(game + "/" + c.answerText);
            EXPECT_EQ(question.find(right), std::string::npos) << "gives away " << right << ": " << said;
        } else {
            // Either half may be the hidden one: only the other is said.
            const bool first = question.find(text(game + "/board/questionCard/Ques")) != std::string::npos;
            const bool second = question.find(text(game + "/board/questionCard/answerText")) != std::string::npos;
            EXPECT_TRUE(first != second) << said;
        }
        press(game + "/titleBar/backBtn");
        press(std::string(c.group) + "/titleBar/homeBtn");
    }
}

TEST_F(WordQuizReadAloud, NothingIsReadWhileTheSettingIsOffOrNoKoreanVoiceIsInstalledAndTheSettingSaysSo) {
    openAntonymQuiz();
    press("gameStartPopUp/startPopUp/startBtn");
    seconds(1);
    EXPECT_TRUE(speech().said().empty()) << "reading aloud is off until it is chosen";
    press("QuizAntonym/titleBar/backBtn");

    speech().koreanVoice = false;
    world().preferences().setInt("readAloud", 1);
    press("QuizAntonymEntry/easyBtn");
    press("gameStartPopUp/startPopUp/startBtn");
    seconds(1);
    EXPECT_TRUE(speech().said().empty());
    press("QuizAntonym/titleBar/backBtn");

    press("game1/titleBar/homeBtn");
    press("menuhome/settingsBtn");
    const std::string row = "settingsPage/settingsList/content/readAloudRow/";
    EXPECT_EQ(text(row + "note"), "이 기기에 한국어 음성이 없어 읽어 드릴 수 없습니다.");
    EXPECT_FALSE(press(row + "option0")) << "it cannot be switched on";
}

}  // namespace
}  // namespace sb
