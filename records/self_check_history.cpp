/*
 * Shows the last kept result of each self-check and handles the question whether results may be
 * kept. A new result arrives through offer; without an answer it waits in pending_ behind the
 * consent pop-up until Agree or Decline settles it, otherwise it is kept or dropped at once. What
 * is on screen is rebuilt by refresh, which reads the book again after each such change.
 */
#include "records/self_check_history.hpp"

#include "platform/world.hpp"
#include "services/days.hpp"
#include "records/record_keeper.hpp"
#include "services/stack_layout.hpp"

namespace sb {
namespace {

// The result's first sentence: the gentle summary the tables open each result with.
std::string firstSentence(const std::string& text) {
    // A full stop counts only with a space after it, so "3.5" does not end the sentence. The stop
    // itself is kept, and a text with a single sentence comes back whole.
    const auto end = text.find(". ");
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

}  // namespace

std::string lastResultLine(const SelfCheckRecord& last, const LocalDateTime& today) {
    const days::Day day = days::of(last.checkedAt);
    std::string line = "지난번(" + std::to_string(days::year(day)) + "년 " + days::monthDayText(day) +
                       "): " + firstSentence(last.result);
    // Compares days, not hours, and a result exactly kRetakeDays old already gets the reminder.
    if (days::between(day, days::of(today)) >= SelfCheckHistory::kRetakeDays)
        line += "\n석 달이 지났으니 한 번 더 해 보시면 좋겠습니다.";
    return line;
}

void SelfCheckHistory::onEnable() { refresh(); }

void SelfCheckHistory::offer(const std::string& test, int score, const std::string& result) {
    SelfCheckRecord record{test, score, result, world().clock().now()};
    RecordKeeper& keeper = RecordKeeper::Instance(world());
    const std::optional<bool> consent = keeper.selfCheckConsent();
    // Asks whether there is an answer, not what it is; a stored "no" passes on to the lines below.
    // Another offer before the answer replaces the waiting result.
    if (!consent) {
        // Held in memory only, until the person answers.
        pending_ = std::move(record);
        if (Object* pop = consentPop.get()) pop->setActive(true);
        return;
    }
    if (*consent) keeper.keepSelfCheck(record);
    refresh();
}

void SelfCheckHistory::Agree() {
    RecordKeeper& keeper = RecordKeeper::Instance(world());
    // The consent has to be stored first, because keepSelfCheck looks it up again and refuses
    // without it.
    keeper.setSelfCheckConsent(true);
    if (pending_) keeper.keepSelfCheck(*pending_);
    pending_.reset();
    if (Object* pop = consentPop.get()) pop->setActive(false);
    refresh();
}

void SelfCheckHistory::Decline() {
    // This also deletes results kept under an earlier yes.
    RecordKeeper::Instance(world()).setSelfCheckConsent(false);
    pending_.reset();
    if (Object* pop = consentPop.get()) pop->setActive(false);
    refresh();
}

void SelfCheckHistory::ConsentButton() {
    RecordKeeper& keeper = RecordKeeper::Instance(world());
    // One button with two uses: with consent it withdraws it and deletes the results, otherwise it
    // opens the question. Agreeing then stores only the consent if no result is waiting.
    if (keeper.selfCheckConsent() == true) {
        keeper.setSelfCheckConsent(false);
        refresh();
    } else if (Object* pop = consentPop.get()) {
        pop->setActive(true);
    }
}

void SelfCheckHistory::refresh() {
    RecordKeeper& keeper = RecordKeeper::Instance(world());
    const bool keeping = keeper.selfCheckConsent() == true;
    std::map<std::string, SelfCheckRecord> last;
    // Without consent the book is not read, the map stays empty and all the lines below are
    // hidden.
    if (keeping) {
        try {
            last = keeper.book().lastSelfChecks();
        } catch (const RecordBookError& e) {
            world().log().line("self-check history: " + std::string(e.what()));
        }
    }
    const LocalDateTime now = world().clock().now();
    for (auto& [test, line] : lastLines) {
        Text* t = line.get();
        if (!t) continue;
        auto it = last.find(test);
        t->object().setActive(it != last.end());
        if (it == last.end()) continue;
        t->set(lastResultLine(it->second, now));
        Transform& box = t->object().transform();
        // Measured after the text is set, since the height depends on how the new text wraps in
        // the box's width.
        box.size.y = ui::shownHeight(world(), *t, box.size.x);
    }
    if (Text* t = consentButtonLabel.get()) t->set(keeping ? "남긴 결과 모두 지우기" : "결과 남겨 두기");
}

}  // namespace sb
