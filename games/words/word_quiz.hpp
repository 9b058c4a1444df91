#pragma once
#include "games/words/word_quiz_round.hpp"
#include "services/csv_reader.hpp"

#include <string>
#include <vector>

namespace sb {

// What tells the four-choice quizzes over a "Lv", "Q", "A" table apart.
struct WordQuizSettings {
    const char* table;             // the question table: columns "Lv", "Q", "A"
    const char* bestScoreName;     // with the level digits, the best-score key
    bool logsDraws = false;        // the antonym quiz writes each draw to the debug log
    const char* poolTable = nullptr;    // the table whose answers are the wrong answers; none: `table`
    bool distinctWrongAnswers = false;  // a wrong answer drawn leaves the pool, so none shows twice
    bool lineBreaks = false;       // every letter "n" of a question (a "\n" in the cell) breaks the line
    RewardTiming reward = {};
    bool idlesColoursOnShuffle = true;
    bool readsAloud = false;  // its question and answers are plain words, fit to be read aloud
};

// A four-choice quiz over a table: a question, four answers (the right one and three drawn from the
// other answers of the level), points and the next question after a right answer, a mark after a
// wrong one. The hard level plays the same way over the level-2 rows; a level whose questions have
// all been shown within a round starts over from the table.
class WordQuiz : public WordQuizRound {
public:
    explicit WordQuiz(WordQuizSettings settings) : settings_(settings) {}

    Ref<Text> Ques;
    std::int32_t QuesNum = 0;
    std::vector<std::string> easyQ, easyA, easyA2, hardQ, hardA;

    void InitWords() override;
    void GetRandomQEasy();
    void SetRandomAEasy(std::int32_t num);

protected:
    std::string bestScoreName() const override { return settings_.bestScoreName; }
    RewardTiming reward() const override { return settings_.reward; }
    bool idlesColoursOnShuffle() const override { return settings_.idlesColoursOnShuffle; }
    void drawQuestion() override;
    std::string questionAloud() const override;

    // Reads the table and fills the question lists of level LEVEL.
    void InitQuizGame(std::int32_t level);
    // Shows question I of the level (by default its "Q" on `Ques`).
    virtual void showQuestion(std::int32_t i);
    // Keeps a list of the game's own in step with the question lists: ROW was just added...
    virtual void rowAdded(const CsvRow& row) {}
    // ... and question I is leaving them.
    virtual void questionRemoved(std::int32_t i) {}

    std::vector<std::string>& questions() { return lv == 2 ? hardQ : easyQ; }
    std::vector<std::string>& rightAnswers() { return lv == 2 ? hardA : easyA; }
    const WordQuizSettings& settings() const { return settings_; }

private:
    WordQuizSettings settings_;
};

class QuizAntonym : public WordQuiz {
public:
    QuizAntonym() : WordQuiz({.table = "Antonym", .bestScoreName = "Antonym", .logsDraws = true, .readsAloud = true}) {}
    void InitAntonymGame(std::int32_t level) { InitQuizGame(level); }
};

class QuizSynonym : public WordQuiz {
public:
    QuizSynonym() : WordQuiz({.table = "Synonym", .bestScoreName = "Synonym", .readsAloud = true}) {}
    void InitSynonymGame(std::int32_t level) { InitQuizGame(level); }
};

}  // namespace sb
