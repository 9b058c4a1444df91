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
