#include "selfcheck/check_set_sc.hpp"

#include "records/self_check_history.hpp"
#include "selfcheck/check_list_checker.hpp"
#include "selfcheck/check_results.hpp"
#include "selfcheck/check_score.hpp"
#include "services/csv_reader.hpp"

#include <string>

namespace sb {

void CheckSetSC::awake() {
    Score = 0;
    scrollToTop();
    if (Object* pop = world().find("checkPop"))
        checkListChecker = Ref<CheckListChecker>(pop->getComponent<CheckListChecker>());
}

void CheckSetSC::scrollToTop() {
    if (Object* view = object().parent())
        if (auto* scroll = view->getComponent<ScrollView>()) scroll->scrollTo(0);
}

void CheckSetSC::MakeQuestions(int btNum) {
    if (Object* fail = loadFail.get()) fail->setActive(false);
    try {
        buildRows(btNum);
    } catch (const std::exception& e) {
        // A damaged table gives no questionnaire: say so instead of a half-built list.
        world().log().line(std::string("checkdata: ") + e.what());
        ContDestroy();
        if (Object* fail = loadFail.get()) fail->setActive(true);
    }
}

void CheckSetSC::buildRows(int btNum) {
    const CsvTable data = CSVReader::Read(world().resources(), "checkdata");
    titleNum = btNum;
    for (const CsvRow& row : data)
        if (row.at("TitleNum").intValue() == btNum) {
            ContNums.push_back(row.at("ContNum").intValue());
            ListSize = static_cast<int>(ContNums.size());
        }
    CheckListChecker* counter = checkListChecker.get();
    for (const CsvRow& row : data) {
        if (row.at("TitleNum").intValue() != btNum) continue;
        if (Text* title = checkTitleText.get()) title->set(row.at("Title").text());
        Object& copy = world().spawn(checkset, &object());
        copy.transform().localScale = {1, 1, 1};
        copy.transform().localPosition = {0, 0, 0};
        if (Text* text = copy.getComponentInChildren<Text>()) text->set(row.at("Contents").text());
        const bool heading = row.at("URL").text() == "title";
        if (heading)
            if (auto* score = copy.getComponent<CheckScore>()) score->OffYnBtn();
        if (fitRow) fitRow(copy, heading);
        if (counter) ++counter->totalCnt;
    }
    // The long questionnaire's headings can never be answered: it completes on its 29 statements.
    if (counter && counter->totalCnt == 38) counter->totalCnt = 29;
}

void CheckSetSC::CheckComplete() {
    const CsvTable data = CSVReader::Read(world().resources(), "checkdata");
    world().log().line("TitleNum" + std::to_string(titleNum));
    world().log().line("Score ::: " + std::to_string(Score));
    if (std::optional<std::size_t> row = checkResultRow(data, titleNum, Score)) {
        const std::string text = data[*row].at("ScoreResult").text();
        world().log().line(text);
        if (Text* result = Result.get()) result->set(text);
        if (auto* history = world().instance<SelfCheckHistory>())
            history->offer("checklist-" + std::to_string(titleNum), Score, text);
    }
    if (Object* panel = CheckResult.get()) panel->setActive(true);
    Score = 0;
}

void CheckSetSC::ResultOK() {
    if (Object* panel = CheckResult.get()) panel->setActive(false);
}

void CheckSetSC::DestroyCheckLists() {
    for (const auto& child : object().children()) child->destroy();
    Score = 0;
    scrollToTop();
}

void CheckSetSC::ContDestroy() {
    DestroyCheckLists();
    ContNums.clear();
    if (CheckListChecker* counter = checkListChecker.get()) counter->totalCnt = 0;
}

}  // namespace sb
