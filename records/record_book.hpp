#pragma once
#include "services/round_record.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace sb {

class DebugLog;
class SqliteStatement;

// A records file that cannot be opened, read or written; DAMAGED when it is not a sound database.
struct RecordBookError : std::runtime_error {
    RecordBookError(const std::string& what, bool damaged) : runtime_error(what), damaged(damaged) {}
    bool damaged;
};

// The best finished round of one game on one day.
struct DayBest {
    std::string game;
    std::string day;  // "2026-12-24"
    std::int32_t best = 0;
};

// One kept self-check result.
struct SelfCheckRecord {
    std::string test;  // "checklist-1", "cards-2"
    std::int32_t score = 0;
    std::string result;  // the result text that was shown
    LocalDateTime checkedAt;
};

// The record of every round and of the self-check results the person agreed to keep, in the
// app's own SQLite file. Each write is one transaction, committed before the call returns
// (WAL), so a crash loses nothing already written. Days are the "2026-12-24" texts of
// days.hpp; a range runs from FROM to TO, both included. Throws RecordBookError.
class RecordBook {
public:
    // ":memory:" keeps the records in memory. Throws, damaged when the file is no database or
    // fails SQLite's quick check.
    explicit RecordBook(const std::filesystem::path& file);
    ~RecordBook();
    RecordBook(const RecordBook&) = delete;
    RecordBook& operator=(const RecordBook&) = delete;

    void addRound(const RoundRecord& round);
    // Many rounds in one transaction, for made-up histories (screenshots, benchmarks).
    void addRounds(const std::vector<RoundRecord>& rounds);
    // The best finished round of each game on each day of the range, by game and then day.
    std::vector<DayBest> dayBests(const std::string& from, const std::string& to) const;
    // The days of the range on which any round was played, in order.
    std::vector<std::string> playedDays(const std::string& from, const std::string& to) const;
    // How many rounds (finished or left) each game had in the range.
    std::map<std::string, int> roundCounts(const std::string& from, const std::string& to) const;
    // The last day before BEFORE on which each game was played.
    std::map<std::string, std::string> lastPlayedBefore(const std::string& before) const;
    // The games with a finished round on DAY.
    std::set<std::string> finishedOn(const std::string& day) const;

    void addSelfCheck(const SelfCheckRecord& check);
    // The latest kept result of each test.
    std::map<std::string, SelfCheckRecord> lastSelfChecks() const;
    // Removes every kept self-check result.
    void forgetSelfChecks();

private:
    void exec(const char* sql) const;
    void insertRound(const RoundRecord& round);
    sqlite3* db_ = nullptr;
    std::unique_ptr<SqliteStatement> insertRound_;
};

// The records the app runs on, and what the person must be told about them (once).
struct OpenedRecordBook {
    std::unique_ptr<RecordBook> book;
    std::string notice;  // a Korean sentence, or "" when all is well
};

// Opens the records at FILE so that the app always starts: a damaged file is moved aside under
// a dated name with its journal and a new one begun; when no file can be written the records
// are kept in memory for this run. Each case is logged and leaves a notice.
OpenedRecordBook openRecordBook(const std::filesystem::path& file, DebugLog& log);

namespace recordNotices {
inline constexpr const char* kDamaged =
    "게임 기록 파일이 손상되어 따로 보관해 두고 새 기록을 시작했습니다. 앞으로의 기록은 평소처럼 남습니다.";
inline constexpr const char* kNotKept =
    "지금은 게임 기록을 저장할 수 없습니다. 게임은 그대로 하실 수 있지만, 오늘 한 게임은 기록에 남지 "
    "않습니다. 가족이나 도우미에게 알려 주세요.";
}  // namespace recordNotices

}  // namespace sb
