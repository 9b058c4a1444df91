/*
 * Stands between the world and its RecordBook: opens the book on first use, writes rounds and
 * self-check results to it, and keeps the consent answer in the preferences. Successful changes
 * raise a revision counter, while a RecordBookError during a write is logged and goes no further.
 * Callers that read through book() have to catch that error themselves.
 */
#include "records/record_keeper.hpp"

#include "platform/world.hpp"

namespace sb {

RecordKeeper& RecordKeeper::Instance(World& world) {
    if (auto* existing = world.instance<RecordKeeper>()) return *existing;
    Object& holder = world.create("RecordKeeper");
    auto& keeper = holder.addComponent<RecordKeeper>();
    world.setInstance(&keeper);
    // Registered a second time under the base type, so code that asks the world for a
    // RoundRecorder finds this same keeper.
    world.setInstance<RoundRecorder>(&keeper);
    world.dontDestroyOnLoad(holder);
    return keeper;
}

RecordBook& RecordKeeper::book() {
    // Opening happens once, so the notice is told once. The reference returned stays good as long
    // as the keeper lives.
    if (!book_) {
        OpenedRecordBook opened = openRecordBook(world().files().path() / kFileName, world().log());
        book_ = std::move(opened.book);
        if (!opened.notice.empty()) world().tellUser(opened.notice);
    }
    return *book_;
}

void RecordKeeper::record(const RoundRecord& round) {
    try {
        book().addRound(round);
        ++revision_;
    } catch (const RecordBookError& e) {
        world().log().line("round not recorded: " + round.game + ": " + e.what());
    }
}

std::optional<bool> RecordKeeper::selfCheckConsent() const {
    try {
        PreferenceStore& prefs = world().preferences();
        // "Not asked yet" stays distinct from "no", because only the former should bring up the
        // question.
        if (!prefs.hasKey(kConsentKey)) return std::nullopt;
        return prefs.getInt(kConsentKey) == 1;
    } catch (const std::exception& e) {
        // Not knowing the answer is treated as not having it: nothing is kept.
        world().log().line("self-check consent unreadable: " + std::string(e.what()));
        return false;
    }
}

void RecordKeeper::setSelfCheckConsent(bool agreed) {
    try {
        world().preferences().setInt(kConsentKey, agreed ? 1 : 0);
    } catch (const std::exception& e) {
        world().log().line("self-check consent not saved: " + std::string(e.what()));
    }
    // From here the answer is no, and the results are deleted even if saving that answer failed
    // above.
    if (agreed) return;
    try {
        book().forgetSelfChecks();
        ++revision_;
    } catch (const RecordBookError& e) {
        world().log().line("self-check results not forgotten: " + std::string(e.what()));
    }
}

bool RecordKeeper::keepSelfCheck(const SelfCheckRecord& check) {
    // An answer of no and a missing answer both differ from true, so either one refuses.
    if (selfCheckConsent() != true) return false;
    try {
        book().addSelfCheck(check);
        ++revision_;
        return true;
    } catch (const RecordBookError& e) {
        world().log().line("self-check result not kept: " + std::string(e.what()));
        return false;
    }
}

}  // namespace sb
