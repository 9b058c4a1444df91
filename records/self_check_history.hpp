#pragma once
#include "platform/behaviour.hpp"
#include "platform/widgets.hpp"
#include "records/record_book.hpp"

#include <map>
#include <optional>
#include <string>

namespace sb {

// The self-check results kept on the device, only with the person's say-so: the first finished
// test asks once whether to keep results ("consentPop"); after a yes each result is kept with
// its date, and the check room shows under each test its last result and date, with a word to
// take it again once a few months have passed. A no keeps nothing; the check room's button can
// forget everything kept, or ask again.
class SelfCheckHistory : public Behaviour {
public:
    static constexpr int kRetakeDays = 90;

    Ref<Object> consentPop;
    Ref<Text> consentButtonLabel;  // on the check room's button that forgets or asks
    std::map<std::string, Ref<Text>> lastLines;  // per test ("checklist-1", "cards-2"), under its button

    // A test has just shown RESULT for SCORE.
    void offer(const std::string& test, int score, const std::string& result);
    void Agree();
    void Decline();
    // The check room's button: forgets every kept result when results are kept, else asks.
    void ConsentButton();

    void onEnable() override;

private:
    void refresh();
    std::optional<SelfCheckRecord> pending_;
};

// The line under a test's button for its last kept result, on TODAY.
std::string lastResultLine(const SelfCheckRecord& last, const LocalDateTime& today);

}  // namespace sb
