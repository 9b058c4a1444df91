#include "support/kept_rounds.hpp"

#include <sqlite3.h>
#include <stdexcept>

namespace sb::test {
namespace {

// Reads FILE with SQL, row by row; a missing file reads as no rows.
template <class Row>
void eachRow(const std::filesystem::path& file, const char* sql, Row row) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) row(s);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

std::string text(sqlite3_stmt* s, int column) {
    auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return t ? t : "";
}

}  // namespace

std::vector<KeptRound> keptRounds(const std::filesystem::path& file) {
    std::vector<KeptRound> out;
    eachRow(file,
            "SELECT game, level, score, right_answers, wrong_answers, seconds_played, played_at, pace, outcome"
            " FROM rounds ORDER BY id",
            [&](sqlite3_stmt* s) {
                out.push_back({text(s, 0), sqlite3_column_int(s, 1), sqlite3_column_int(s, 2), sqlite3_column_int(s, 3),
                               sqlite3_column_int(s, 4), sqlite3_column_double(s, 5), text(s, 6), text(s, 7),
                               text(s, 8)});
            });
    return out;
}

int keptSelfChecks(const std::filesystem::path& file) {
    int count = 0;
    eachRow(file, "SELECT count(*) FROM self_checks", [&](sqlite3_stmt* s) { count = sqlite3_column_int(s, 0); });
    return count;
}

std::string integrityCheck(const std::filesystem::path& file) {
    std::string result;
    eachRow(file, "PRAGMA integrity_check", [&](sqlite3_stmt* s) { result += text(s, 0); });
    return result;
}

}  // namespace sb::test
