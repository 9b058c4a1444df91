#include "games/words/word_quiz.hpp"

#include <algorithm>

namespace sb {

void WordQuiz::InitWords() {
    easyQ.clear();
    easyA.clear();
    easyA2.clear();
    hardQ.clear();
    hardA.clear();
    answers.clear();
    switchOnAnswers();
    InitQuizGame(lv);
}

void WordQuiz::InitQuizGame(std::int32_t level) {
    CsvTable table = CSVReader::Read(world().resources(), settings_.table);
    for (CsvRow& row : table) {
        std::int32_t rowLevel = row.at("Lv").intValue();
        if (settings_.lineBreaks) {
            std::string q = row.at("Q").text();
            std::replace(q.begin(), q.end(), 'n', '\n');
            row.set("Q", CsvValue::text(q));
        }
        if (level == 2 && rowLevel == 2) {
            hardQ.push_back(row.at("Q").text());
            hardA.push_back(row.at("A").text());
            rowAdded(row);
        } else if (level == 1 && rowLevel == 1) {
            easyQ.push_back(row.at("Q").text());
            easyA.push_back(row.at("A").text());
            rowAdded(row);
        }
    }
    if (level != 1 && level != 2) return;
    // Refilling an empty level would read the same nothing again for ever. A quiz whose wrong
    // answers come from another table needs only one question; the pool is checked as it is drawn.
    std::vector<std::string> distinct = level == 2 ? hardA : easyA;
    std::sort(distinct.begin(), distinct.end());
    const std::ptrdiff_t needed = settings_.poolTable ? 1 : 4;
    if (std::unique(distinct.begin(), distinct.end()) - distinct.begin() < needed) {
        cannotGiveQuestion(std::string(settings_.table) + " has too few answers at level " + std::to_string(level));
        return;
    }
    drawQuestion();
}

std::string WordQuiz::questionAloud() const {
    const Text* question = Ques.get();
    if (!settings_.readsAloud || !question) return {};
    std::string text = question->text() + ". 보기, ";
    for (std::size_t i = 0; i < answers.size(); ++i) text += (i ? ", " : "") + answers[i];
    return text + ".";
}

void WordQuiz::drawQuestion() {
    easyA2.clear();
    GetRandomQEasy();
}

void WordQuiz::GetRandomQEasy() {
    // Every question of the level has been shown this round: start the list over.
    if (questions().empty()) {
        InitQuizGame(lv);
        return;
    }
    CsvTable table = CSVReader::Read(world().resources(), settings_.poolTable ? settings_.poolTable : settings_.table);
    for (const CsvRow& row : table)
        if (row.at("Lv").intValue() == lv) easyA2.push_back(row.at("A").text());
    std::int32_t i = draw(questions().size());
    QuesNum = i;
    if (answerText) answerText->set(rightAnswers()[i]);
    showQuestion(i);
    SetRandomAEasy(i);
}

void WordQuiz::showQuestion(std::int32_t i) {
    if (Ques) Ques->set(questions()[i]);
}

void WordQuiz::SetRandomAEasy(std::int32_t num) {
    const std::string right = answerText ? answerText->text() : rightAnswers()[num];
    if (settings_.logsDraws) {
        world().log().line(std::to_string(num));
        world().log().line(right);
    }
    answers.push_back(rightAnswers()[num]);
    questions().erase(questions().begin() + num);
    rightAnswers().erase(rightAnswers().begin() + num);
    questionRemoved(num);
    if (auto it = std::find(easyA2.begin(), easyA2.end(), right); it != easyA2.end()) easyA2.erase(it);
    if (easyA2.empty() || (settings_.distinctWrongAnswers && easyA2.size() < 3)) {
        cannotGiveQuestion(std::string(settings_.poolTable ? settings_.poolTable : settings_.table) +
                           " has too few wrong answers at level " + std::to_string(lv));
        return;
    }
    for (int n = 0; n < 3; ++n) {
        std::int32_t k = draw(easyA2.size());
        answers.push_back(easyA2.at(k));
        if (settings_.distinctWrongAnswers) easyA2.erase(easyA2.begin() + k);
    }
    ShuffleAnswers();
}

}  // namespace sb
