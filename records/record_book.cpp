/*
 * Keeps game rounds and self-check results in one SQLite database and answers questions about them
 * by day. The constructor creates the file if it is missing, opens it, checks it and prepares the
 * one insert that rounds share; the other queries prepare their own statement on each call.
 * Timestamps are compared as text, so the day ranges work only while they are stored year first
 * and zero-padded. Failures are thrown as RecordBookError, and its damaged flag decides in
 * openRecordBook whether the file is moved aside or left where it is.
 */
#include "records/record_book.hpp"

#include "platform/aside_name.hpp"
#include "platform/database_creation.hpp"
#include "platform/debug_log.hpp"
#include "platform/sqlite_statement.hpp"
#include "services/days.hpp"

#include <sqlite3.h>
#include <system_error>

namespace sb {
namespace {

namespace fs = std::filesystem;

// How long SQLite goes on retrying when another connection holds a lock, before the call fails as
// busy.
constexpr int kBusyTimeoutMs = 2000;

// The error handler handed to each SqliteStatement here. The message is read from the connection,
// so it has to be taken before another call on DB replaces it.
[[noreturn]] void fail(sqlite3* db, int code, const std::string& doing) {
    throw RecordBookError("records: " + doing + ": " + sqlite3_errmsg(db), isSqliteDamage(code));
}

// Each statement says IF NOT EXISTS, so the same text makes a new file and can run again at every
// opening. It does not alter a table that is already there: a new column here would not reach
// existing files.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS rounds ("
    " id INTEGER PRIMARY KEY, game TEXT NOT NULL, level INTEGER NOT NULL, score INTEGER NOT NULL,"
    " right_answers INTEGER NOT NULL, wrong_answers INTEGER NOT NULL, seconds_played REAL NOT NULL,"
    " played_at TEXT NOT NULL, pace TEXT NOT NULL,"
    " outcome TEXT NOT NULL CHECK (outcome IN ('finished', 'left')));"
    "CREATE INDEX IF NOT EXISTS rounds_by_time ON rounds (played_at);"
    "CREATE INDEX IF NOT EXISTS rounds_by_game ON rounds (game, played_at);"
    "CREATE TABLE IF NOT EXISTS self_checks ("
    " id INTEGER PRIMARY KEY, test TEXT NOT NULL, score INTEGER NOT NULL, result TEXT NOT NULL,"
    " checked_at TEXT NOT NULL);";

// The first moment after the day TO, so a range of days is a half-open range of timestamps.
std::string after(const std::string& to) {
    // For "2026-12-31" this gives "2027-01-01", and a round at 23:59:59 on the 31st sorts below
    // it. A text that is no day comes back unchanged.
    auto day = days::parse(to);
    return day ? days::text(days::plus(*day, 1)) : to;
}

// Fields that sscanf does not reach keep the values LocalDateTime starts with. The weekday is not
// part of the stored text, so it is worked out from the date.
LocalDateTime parseTimestamp(const std::string& text) {
    LocalDateTime at;
    std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &at.year, &at.month, &at.day, &at.hour, &at.minute, &at.second);
    if (auto day = days::parse(text)) at.weekday = days::weekday(*day);
    return at;
}

}  // namespace

RecordBook::RecordBook(const fs::path& file) {
    // A text that is not empty is the reason for the failure. It is thrown as not damaged, so
    // openRecordBook turns to memory and moves nothing.
    if (std::string why = createDatabaseIfMissing(file, kSchema); !why.empty())
        throw RecordBookError("records: cannot create " + file.string() + ": " + why, false);
    // Files are made whole by createDatabaseIfMissing, never by SQLite here.
    const int flags = SQLITE_OPEN_READWRITE | (file == ":memory:" ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(file.string().c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails; it holds the message and
        // still has to be closed. It is null only when there was no memory for it.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw RecordBookError("records: cannot open " + file.string() + ": " + why, isSqliteDamage(rc));
    }
    // The destructor does not run for a constructor that throws, so the catch below has to release
    // the statement and the connection itself.
    try {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        {
            // A damaged file may open cleanly; the check reads every page before it is trusted.
            SqliteStatement check(db_, "PRAGMA quick_check", fail);
            // A sound database answers with the single row "ok", any other with rows that describe
            // the damage. The inner block ends the statement before the next step, because SQLite
            // refuses to switch to WAL while a read is open.
            if (!check.step() || check.textAt(0) != "ok")
                throw RecordBookError("records: " + file.string() + " fails the quick check", true);
        }
        exec("PRAGMA journal_mode=WAL");
        // NORMAL in WAL: a commit is in the journal when the call returns, so a crash of the app
        // loses nothing; only a power cut may take the last rounds before a checkpoint.
        exec("PRAGMA synchronous=NORMAL");
        // A database in memory starts empty and gets its tables here. This must come before the
        // insert is prepared, since preparing it fails without the rounds table.
        exec(kSchema);
        insertRound_ = std::make_unique<SqliteStatement>(
            db_,
            "INSERT INTO rounds (game, level, score, right_answers, wrong_answers, seconds_played, played_at, pace,"
            " outcome) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
            fail);
    } catch (...) {
        // The statement goes first: sqlite3_close refuses a connection that still has prepared
        // statements and would leave it open. The destructor keeps the same order.
        insertRound_.reset();
        sqlite3_close(db_);
        throw;
    }
}

RecordBook::~RecordBook() {
    insertRound_.reset();
    sqlite3_close(db_);
}

void RecordBook::exec(const char* sql) const {
    char* error = nullptr;
    // SQLite allocates the error text, so it is copied into the exception's message before
    // sqlite3_free releases it.
    if (int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error); rc != SQLITE_OK) {
        std::string why = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw RecordBookError("records: " + why, isSqliteDamage(rc));
    }
}

// Runs the shared statement. The reset makes it bindable again after the previous round, even one
// that failed, and all nine values are bound anew so none carries over. Outside a transaction
// SQLite commits the row by itself; inside addRounds it joins the open transaction.
void RecordBook::insertRound(const RoundRecord& r) {
    SqliteStatement& s = *insertRound_;
    s.reset();
    s.text(1, r.game).integer(2, r.level).integer(3, r.score).integer(4, r.rightAnswers).integer(5, r.wrongAnswers);
    s.real(6, r.secondsPlayed).text(7, days::timestamp(r.endedAt)).text(8, r.pace);
    // These two words must match the CHECK on the outcome column, or the insert is refused.
    s.text(9, r.finished ? "finished" : "left");
    s.step();
}

void RecordBook::addRound(const RoundRecord& round) { insertRound(round); }

void RecordBook::addRounds(const std::vector<RoundRecord>& rounds) {
    // IMMEDIATE takes the write lock at once, so a busy database is reported before the first row.
    // It stands outside the try because there is nothing to roll back if it fails.
    exec("BEGIN IMMEDIATE");
    try {
        for (const RoundRecord& r : rounds) insertRound(r);
        exec("COMMIT");
    } catch (...) {
        // Called directly and its result ignored, so that a failing rollback cannot replace the
        // error being rethrown.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// The first ten characters of a timestamp are its day, so grouping by them gives one row per game
// and day. With finished rounds of 40 and 70 and an abandoned one of 90, the best of that day is
// 70.
std::vector<DayBest> RecordBook::dayBests(const std::string& from, const std::string& to) const {
    SqliteStatement s(db_,
                      "SELECT game, substr(played_at, 1, 10) AS day, max(score) FROM rounds"
                      " WHERE played_at >= ?1 AND played_at < ?2 AND outcome = 'finished'"
                      " GROUP BY game, day ORDER BY game, day",
                      fail);
    s.text(1, from).text(2, after(to));
    std::vector<DayBest> out;
    while (s.step()) out.push_back({s.textAt(0), s.textAt(1), static_cast<std::int32_t>(s.integerAt(2))});
    return out;
}

std::vector<std::string> RecordBook::playedDays(const std::string& from, const std::string& to) const {
    SqliteStatement s(db_,
                      "SELECT DISTINCT substr(played_at, 1, 10) AS day FROM rounds"
                      " WHERE played_at >= ?1 AND played_at < ?2 ORDER BY day",
                      fail);
    s.text(1, from).text(2, after(to));
    std::vector<std::string> out;
    while (s.step()) out.push_back(s.textAt(0));
    return out;
}

// A game without rounds in the range has no entry at all, not a zero.
std::map<std::string, int> RecordBook::roundCounts(const std::string& from, const std::string& to) const {
    SqliteStatement s(db_, "SELECT game, count(*) FROM rounds WHERE played_at >= ?1 AND played_at < ?2 GROUP BY game",
                      fail);
    s.text(1, from).text(2, after(to));
    std::map<std::string, int> out;
    while (s.step()) out[s.textAt(0)] = static_cast<int>(s.integerAt(1));
    return out;
}

// BEFORE itself is left out: a timestamp of that day begins with the same text but is longer, so
// it sorts after it. Abandoned rounds count as played here.
std::map<std::string, std::string> RecordBook::lastPlayedBefore(const std::string& before) const {
    SqliteStatement s(db_, "SELECT game, substr(max(played_at), 1, 10) FROM rounds WHERE played_at < ?1 GROUP BY game",
                      fail);
    s.text(1, before);
    std::map<std::string, std::string> out;
    while (s.step()) out[s.textAt(0)] = s.textAt(1);
    return out;
}

std::set<std::string> RecordBook::finishedOn(const std::string& day) const {
    SqliteStatement s(db_,
                      "SELECT DISTINCT game FROM rounds WHERE played_at >= ?1 AND played_at < ?2"
                      " AND outcome = 'finished'",
                      fail);
    s.text(1, day).text(2, after(day));
    std::set<std::string> out;
    while (s.step()) out.insert(s.textAt(0));
    return out;
}

void RecordBook::addSelfCheck(const SelfCheckRecord& check) {
    SqliteStatement s(db_, "INSERT INTO self_checks (test, score, result, checked_at) VALUES (?1, ?2, ?3, ?4)", fail);
    s.text(1, check.test).integer(2, check.score).text(3, check.result).text(4, days::timestamp(check.checkedAt));
    s.step();
}

std::map<std::string, SelfCheckRecord> RecordBook::lastSelfChecks() const {
    // The latest row of each test; on the same second the one written last.
    SqliteStatement s(db_, "SELECT test, score, result, checked_at FROM self_checks ORDER BY checked_at, id", fail);
    std::map<std::string, SelfCheckRecord> out;
    // Rows come oldest first and each replaces the earlier one of its test, so the newest is what
    // remains.
    while (s.step()) {
        SelfCheckRecord r{s.textAt(0), static_cast<std::int32_t>(s.integerAt(1)), s.textAt(2),
                          parseTimestamp(s.textAt(3))};
        // std::move only casts here; the record is emptied inside the assignment, after r.test has
        // picked the slot.
        out[r.test] = std::move(r);
    }
    return out;
}

void RecordBook::forgetSelfChecks() {
    // The steps run one by one because VACUUM is not allowed inside a transaction. If a later step
    // throws, the rows are already deleted.
    exec("DELETE FROM self_checks");
    // The freed pages are written over, so the answers do not linger in the file.
    exec("PRAGMA wal_checkpoint(TRUNCATE)");
    exec("VACUUM");
}

OpenedRecordBook openRecordBook(const fs::path& file, DebugLog& log) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    try {
        return {std::make_unique<RecordBook>(file), ""};
    } catch (const RecordBookError& e) {
        // The file may be sound and only out of reach now, so it stays in place for a later run.
        if (!e.damaged) {
            log.line("records cannot be written: " + std::string(e.what()) + "; kept in memory for this run");
            return {std::make_unique<RecordBook>(":memory:"), recordNotices::kNotKept};
        }
        // The failed RecordBook has closed its connection by the time the exception arrives, so
        // this run no longer holds the file open.
        const fs::path aside = moveDatabaseAside(file, error);
        if (!error) {
            log.line("records damaged (" + std::string(e.what()) + "): moved to " + aside.string());
            try {
                return {std::make_unique<RecordBook>(file), recordNotices::kDamaged};
            } catch (const RecordBookError& again) {
                log.line("fresh records cannot be written: " + std::string(again.what()));
            }
        } else {
            log.line("records damaged (" + std::string(e.what()) + ") and cannot be moved aside: " + error.message());
        }
        // Reached when the damaged file could not be moved, and also when it was moved but no new
        // one could be made.
        return {std::make_unique<RecordBook>(":memory:"), recordNotices::kNotKept};
    }
}

}  // namespace sb
