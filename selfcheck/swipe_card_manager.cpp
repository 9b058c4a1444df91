#include "selfcheck/swipe_card_manager.hpp"

#include "records/self_check_history.hpp"
#include "selfcheck/swipe_card.hpp"

namespace sb {

void SwipeCardManager::awake() {
    if (!world().instance<SwipeCardManager>()) world().setInstance(this);
    else world().log().line("Instance already exists, destroying object!");
}

void SwipeCardManager::update() {
    if (world().input().keyDown("A")) ReadyData(1);
}

void SwipeCardManager::ReadyData(int num) {
    // Every test starts from the idle state, so one started over another counts its own rows.
    BackMenu();
    if (Object* fail = loadFail.get()) fail->setActive(false);
    try {
        data = CSVReader::Read(world().resources(), "_checkdata");
        for (const CsvRow& row : data) {
            const int title = row.at("TitleNum").intValue();
            if (title == num && row.at("ContNum").intValue() == 0) endNum = startNum + row.at("Contents").intValue();
            if (title < num) ++startNum;
        }
        if (endNum <= startNum || endNum >= static_cast<int>(data.size()))
            throw std::runtime_error("test " + std::to_string(num) + " has no header row with its statements");
        titleNum = num;
        StartSetting();
    } catch (const std::exception& e) {
        world().log().line(std::string("_checkdata: ") + e.what());
        BackMenu();
        if (Object* fail = loadFail.get()) fail->setActive(true);
    }
}

void SwipeCardManager::StartSetting() {
    _qs.clear();
    const int statements = endNum - startNum;
    for (int n = statements; n >= 1; --n) {
        const CsvRow& row = data.at(static_cast<std::size_t>(startNum + n));
        Question q{row.at("ContNum").intValue(), row.at("Contents").text(), false, {}};
        Object& copy = world().spawn(card, pos.get());
        auto* setting = copy.getComponent<CardSetting>();
        setting->Setting(q.num, q.content, statements, row.at("yes").intValue());
        copy.setName(std::to_string(q.num));
        if (n == 1) {
            if (SecondCard* s = setting->sc.get()) s->setEnabled(false);
            setting->NotAvailableUndo();
        } else {
            if (SwipeEffect* s = setting->se.get()) s->setEnabled(false);
            if (n > 2) copy.setActive(false);
        }
        q.obj = copy;
        _qs.push_back(std::move(q));
    }
}

Object* SwipeCardManager::cardOf(int num) const {
    if (num < 1 || num > count()) return nullptr;
    return _qs[static_cast<std::size_t>(count() - num)].obj.get();
}

void SwipeCardManager::SetScroe(int num, bool yes) {
    if (num >= 1 && num <= count()) _qs[static_cast<std::size_t>(count() - num)].yesOrNo = yes;
}

void SwipeCardManager::NextCardOn(int num) {
    if (num < count())
        if (Object* next = cardOf(num + 1)) next->setActive(true);
}

void SwipeCardManager::UndoCardOn(int num) {
    if (num <= 1) return;
    if (Object* previous = cardOf(num - 1)) {
        previous->setActive(true);
        if (auto* swipe = previous->getComponent<SwipeEffect>()) swipe->Undo();
    }
    if (num < count())
        if (Object* next = cardOf(num + 1)) next->setActive(false);
    if (Object* current = cardOf(num)) {
        if (auto* behind = current->getComponent<SecondCard>()) behind->setEnabled(true);
        if (auto* swipe = current->getComponent<SwipeEffect>()) swipe->setEnabled(false);
    }
}

void SwipeCardManager::IsEnd(int num) {
    if (num != count()) return;
    CalculateScore();
    PrintResult();
}

void SwipeCardManager::CalculateScore() {
    for (int i = 1; i <= count(); ++i) {
        const bool yes = _qs[static_cast<std::size_t>(count() - i)].yesOrNo;
        const int points = data.at(static_cast<std::size_t>(startNum + i)).at(yes ? "yes" : "no").intValue();
        score += points;
        if (points != 0) ++resultNum;
    }
}

void SwipeCardManager::PrintResult() {
    if (Object* panel = resultPanel.get()) panel->setActive(true);
    const auto row = static_cast<std::size_t>(startNum + score);
    if (Text* t = resultContent.get(); t && row < data.size()) {
        t->set(data[row].at("ScoreResult").text());
        if (auto* history = world().instance<SelfCheckHistory>())
            history->offer("cards-" + std::to_string(titleNum), score, t->text());
    }
    if (Text* t = resultScore.get())
        t->set("총 문항 : " + std::to_string(count()) + "개\n중독 문항 : " + std::to_string(resultNum) + "개");
    if (titleNum >= 1 && titleNum <= static_cast<int>(resultDetails.size()))
        if (Object* details = resultDetails[static_cast<std::size_t>(titleNum - 1)].get()) details->setActive(true);
    destroyCards();
}

void SwipeCardManager::destroyCards() {
    for (Question& q : _qs)
        if (Object* o = q.obj.get()) o->destroy();
    _qs.clear();
}

void SwipeCardManager::BackMenu() {
    for (const Ref<Object>& details : resultDetails)
        if (Object* o = details.get()) o->setActive(false);
    destroyCards();
    score = 0;
    startNum = 0;
    endNum = -1;
    resultNum = 0;
    if (ScrollView* scroll = scrollContent.get()) scroll->scrollTo(0);
    if (Object* panel = resultPanel.get()) panel->setActive(false);
}

}  // namespace sb
