#pragma once
#include "games/words/word_quiz.hpp"

namespace sb {

// The proverb quiz: each proverb split into a first half ("Q") and a second half ("A"). Level 1
// shows the first half and asks for the second; level 2 hides either half at random, marks the
// gap with a line under it, and asks for the hidden half among four halves of that kind. A right
// answer reveals the whole proverb.
class QuizSokDam : public WordQuiz {
public:
    QuizSokDam() : WordQuiz({.table = "V1_SokDam", .bestScoreName = "SokDam", .distinctWrongAnswers = true, .readsAloud = true}) {}

    std::int32_t QType = 0;  // level 2: 0 the first half is asked, 1 the second half
    std::vector<std::string> hardQBogi, hardABogi;
    Ref<Animator> QAAnim;  // "Idle", "QIdle" and "AIdle" hide a half; "QAnim" and "AAnim" reveal it
    Ref<Image> hardQLine, hardALine;  // the marks under the first and the second half
    Ref<Text> hardQText, hardAText;  // the two halves as shown (`Ques` and `answerText`)
    Ref<Text> anwserTarget;          // the half the answers are compared with

    void InitWords() override;
    void InitSokDamGame(std::int32_t level) { InitQuizGame(level); }
    void GetRandomQHard();
    void SetRandomAHard(std::int32_t num);

protected:
    void drawQuestion() override;
    void lightUp() override;
    // At level 2 the hidden half is said as "빈칸" where it stands.
    std::string questionAloud() const override;

private:
    void markMissing(bool firstHalf);
};

}  // namespace sb
