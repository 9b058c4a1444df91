#include "games/words/quiz_sokdam.hpp"

#include "games/words/word_answer_checkers.hpp"

#include <algorithm>

namespace sb {

void QuizSokDam::InitWords() {
    hardQBogi.clear();
    hardABogi.clear();
    QType = 0;
    WordQuiz::InitWords();
}

void QuizSokDam::drawQuestion() {
    hardQBogi.clear();
    hardABogi.clear();
    if (lv == 1) {
        markMissing(false);
        if (QAAnim) QAAnim->Play("Idle");
        WordQuiz::drawQuestion();
    } else {
        GetRandomQHard();
    }
    for (auto& o : answerBtn)
        if (auto* checker = o ? o->getComponent<SokDamBtn>() : nullptr) checker->targetText = anwserTarget;
}

void QuizSokDam::GetRandomQHard() {
    // Every proverb of the level has been asked this round: start the list over.
    if (hardQ.empty()) {
        InitQuizGame(lv);
        return;
    }
    std::int32_t num = draw(hardQ.size());
    QuesNum = num;
    SetRandomAHard(num);
}

void QuizSokDam::SetRandomAHard(std::int32_t num) {
    for (const CsvRow& row : CSVReader::Read(world().resources(), settings().table))
        if (row.at("Lv").intValue() == 2) {
            hardQBogi.push_back(row.at("Q").text());
            hardABogi.push_back(row.at("A").text());
        }
    QType = draw(2);
    if (Ques) Ques->set(hardQ[num]);
    if (answerText) answerText->set(hardA[num]);
    const bool firstHalf = QType == 0;
    std::vector<std::string>& pool = firstHalf ? hardQBogi : hardABogi;
    const std::string right = firstHalf ? hardQ[num] : hardA[num];
    answers.push_back(right);
    hardQ.erase(hardQ.begin() + num);
    hardA.erase(hardA.begin() + num);
    if (auto it = std::find(pool.begin(), pool.end(), right); it != pool.end()) pool.erase(it);
    if (pool.size() < 3) {
        cannotGiveQuestion("V1_SokDam has too few halves at level 2");
        return;
    }
    for (int n = 0; n < 3; ++n) {
        std::int32_t k = draw(pool.size());
        answers.push_back(pool.at(k));
        pool.erase(pool.begin() + k);
    }
    markMissing(firstHalf);
    if (QAAnim) QAAnim->Play(firstHalf ? "AIdle" : "QIdle");
    ShuffleAnswers();
}

void QuizSokDam::markMissing(bool firstHalf) {
    const Color shown{0, 0, 0, 1}, hidden{0, 0, 0, 0};
    if (hardQLine) hardQLine->color = firstHalf ? shown : hidden;
    if (hardALine) hardALine->color = firstHalf ? hidden : shown;
    anwserTarget = firstHalf ? hardQText : hardAText;
}

std::string QuizSokDam::questionAloud() const {
    if (lv == 1) return WordQuiz::questionAloud();
    const Text* first = hardQText.get();
    const Text* second = hardAText.get();
    if (!first || !second) return {};
    return spokenChoice(QType == 0 ? "빈칸 " + second->text() : first->text() + " 빈칸");
}

void QuizSokDam::lightUp() {
    WordQuizRound::lightUp();
    if (QAAnim) QAAnim->Play(QType == 0 ? "QAnim" : "AAnim");
}

}  // namespace sb
