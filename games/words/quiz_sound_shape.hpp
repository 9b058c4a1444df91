#pragma once
#include "games/words/word_quiz.hpp"

namespace sb {

// The covered-word quizzes: a phrase with a covered part and four words to fill it. A right
// answer scores at once with a sticker, and the next phrase follows 1.5 s later; the wrong
// answers are sound words from the "Onomatopoeia" table in both quizzes, never one twice.
class QuizSoundShape : public WordQuiz {
public:
    using WordQuiz::WordQuiz;
    Ref<Animator> StickerAnim;  // states "Sticker" and "StickerIdle"

    void InitEuisungGame(std::int32_t level) { InitQuizGame(level); }

protected:
    void lightUp() override;
    void settle() override;
};

// Sound words (의성어); a "\n" in a phrase of its table breaks the line.
class QuizEuisung : public QuizSoundShape {
public:
    QuizEuisung()
        : QuizSoundShape({.table = "Onomatopoeia",
                          .bestScoreName = "Euisung",
                          .distinctWrongAnswers = true,
                          .lineBreaks = true,
                          .reward = {.afterFrame = false, .beforePoints = 0, .afterPoints = 1.5f},
                          .readsAloud = true}) {}
};

// Shape and manner words (의태어), asked among sound words.
class QuizEuitae : public QuizSoundShape {
public:
    QuizEuitae()
        : QuizSoundShape({.table = "Mimicry",
                          .bestScoreName = "Euitae",
                          .poolTable = "Onomatopoeia",
                          .distinctWrongAnswers = true,
                          .reward = {.afterFrame = false, .beforePoints = 0, .afterPoints = 1.5f},
                          .readsAloud = true}) {}
};

}  // namespace sb
