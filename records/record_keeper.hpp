#pragma once
#include "records/record_book.hpp"
#include "services/round_record.hpp"

#include <cstdint>
#include <optional>

namespace sb {

class World;

// The world's records: opens the records file of the data folder when first needed, writes
// every round as it ends and the self-check results the person agreed to keep. A write that
// fails is logged and the app goes on.
class RecordKeeper : public RoundRecorder {
public:
    static constexpr const char* kFileName = "records.sqlite";
    // The preference key of the answer to "keep my self-check results?": 1 yes, 0 no, none: not asked.
    static constexpr const char* kConsentKey = "selfCheckConsent";

    // The world's keeper, made on first use on an object "RecordKeeper" that outlives scene changes.
    static RecordKeeper& Instance(World& world);

    void record(const RoundRecord& round) override;
    // The records, opened first if they are not yet.
    RecordBook& book();
    // Goes up with every round or result written, so pages know when to look again.
    std::uint64_t revision() const { return revision_; }

    std::optional<bool> selfCheckConsent() const;
    // A "no" also forgets every result kept so far.
    void setSelfCheckConsent(bool agreed);
    // Keeps CHECK only with the person's consent; true when it was kept.
    bool keepSelfCheck(const SelfCheckRecord& check);

private:
    std::unique_ptr<RecordBook> book_;
    std::uint64_t revision_ = 0;
};

}  // namespace sb
