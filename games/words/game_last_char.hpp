#pragma once
#include "games/words/word_quiz_round.hpp"

namespace sb {

// The word chain: a word is shown and the answer is the word that starts with its last
// character (whole syllables, compared exactly). Level 2 also shows a third word that continues
// from the answer, so the answer is the word that fits between. A question word that cannot be
// continued is passed over for another; the wrong answers are words that do not continue it.
class GameLastChar : public WordQuizRound {
public:
    Ref<Text> Ques;
    Ref<Text> hard3rdText;
    Ref<Object> hardChain;  // the third word and its arrow, shown at level 2 only
    Ref<Animator> QAAnim;  // "AIdle", and "AAnim" when a right answer fills the chain
    std::vector<std::string> qList;  // the words not yet asked this round, in table order
    std::string qString;
    std::vector<std::string> qStrList;
    std::string answer;

    void InitWords() override;
    void InitLastCharGame(std::int32_t level);
    void MakeQuestion();

protected:
    std::string bestScoreName() const override { return "GameLastChar"; }
    void drawQuestion() override { MakeQuestion(); }
    void lightUp() override;
    void settle() override;
    // At level 2 the word between is said as "빈칸", followed by the third word.
    std::string questionAloud() const override;

private:
    // Fills qList with the words of the table, in table order.
    void readWords();
    // Asks the word at INDEX of qList if it can be continued (at level 2 twice); false if not.
    bool ask(std::size_t index);
    // The last word of qList, not in SKIP, that starts with the character FROM; none if no word does.
    std::optional<std::string> continuation(const std::string& from, std::initializer_list<std::string> skip) const;
};

}  // namespace sb
