#pragma once
#include "games/words/word_quiz.hpp"

namespace sb {

// Passes a press to its quiz: right when the button's own text equals the right answer's.
class WordAnswerChecker : public Behaviour {
public:
    Ref<Text> targetText;
    Ref<Text> myText;

protected:
    bool matches() const { return targetText && myText && targetText->text() == myText->text(); }
};

class AntonymBtn : public WordAnswerChecker {
public:
    Ref<QuizAntonym> antonymMgr;
    void CheckAntonym() {
        if (antonymMgr) antonymMgr->CheckingResult(matches());
    }
};

class SynonymBtn : public WordAnswerChecker {
public:
    Ref<QuizSynonym> synonymMgr;
    void CheckSynonym() {
        if (synonymMgr) synonymMgr->CheckingResult(matches());
    }
};

}  // namespace sb
