#include "games/words/game_month.hpp"

#include "services/csv_reader.hpp"
#include "services/days.hpp"

#include <algorithm>

namespace sb {

void GameMonth::awake() {
    if (Object* o = world().find("SoundManager")) soundManager = o->getComponent<SoundManager>();
}

void GameMonth::InitMonth() {
    aListHard.clear();
    answers.clear();
    qList.clear();
    switchOnAnswers();
    InitLastCharGame(lv);
}

void GameMonth::InitLastCharGame(std::int32_t level) {
    qList.clear();
    aList.clear();
    aListHard.clear();
    const CsvTable table = CSVReader::Read(world().resources(), "V1_Date");
    const std::int32_t month = world().random().range(1, 13);
    if (calendar) calendar->UpdateCalendar(kYear, month);
    std::vector<const CsvRow*> rows;
    for (const CsvRow& row : table)
        if (row.at("Lv").intValue() == level && row.at("M").intValue() == month) {
            qList.push_back(row.at("Q").text());
            aList.push_back(row.at("A").text());
            rows.push_back(&row);
        }
    if (qList.empty()) {
        cannotGiveQuestion("V1_Date: no question for month " + std::to_string(month) + " at level " +
                           std::to_string(level));
        return;
    }
    const std::int32_t i = draw(qList.size());
    qString = qList[i];
    answer = aList[i];
    answerNum = i;
    if (Ques) Ques->set(qString);
    if (answerText) answerText->set(answer);
    answers.push_back(answer);
    // The wrong answers come from the drawn row itself, so a row of the other level with the same
    // question can never lend answers that were written for another right one.
    if (level != 1)
        for (const char* column : {"A2", "A3", "A4"})
            if (rows[i]->has(column)) aListHard.push_back(rows[i]->at(column).text());
    GetXAnswers();
}

void GameMonth::GetXAnswers() {
    if (lv == 1) {
        std::vector<std::string> names(std::begin(days::kWeekdayNames), std::end(days::kWeekdayNames));
        names.erase(std::remove(names.begin(), names.end(), answer), names.end());
        for (int n = 0; n < 3; ++n) {
            const std::int32_t k = draw(names.size());
            answers.push_back(names[k]);
            names.erase(names.begin() + k);
        }
    } else {
        if (aListHard.size() < 3) {
            cannotGiveQuestion("V1_Date: \"" + qString + "\" has fewer than three wrong answers");
            return;
        }
        answers.insert(answers.end(), aListHard.begin(), aListHard.begin() + 3);
    }
    ShuffleAnswers();
}

}  // namespace sb
