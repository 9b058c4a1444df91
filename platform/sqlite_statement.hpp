#pragma once
#include <cstdint>
#include <sqlite3.h>
#include <string>

namespace sb {

// Whether an SQLite result code says the file is damaged (not a database, or corrupt), rather
// than out of reach.
inline bool isSqliteDamage(int code) {
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// One prepared statement, finalised on every path; values are always bound, never spliced
// into the SQL. FAIL turns an SQLite error into the store's own exception and must throw.
class SqliteStatement {
public:
    using Fail = void (*)(sqlite3* db, int code, const std::string& doing);

    SqliteStatement(sqlite3* db, const char* sql, Fail fail) : fail_(fail) {
        if (int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); rc != SQLITE_OK) fail(db, rc, "prepare");
    }
    ~SqliteStatement() { sqlite3_finalize(stmt_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& text(int i, const std::string& v) {
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    SqliteStatement& integer(int i, std::int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    SqliteStatement& real(int i, double v) {
        sqlite3_bind_double(stmt_, i, v);
        return *this;
    }
    // True while there is a row to read; false when done. Throws through FAIL on an error.
    bool step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        sqlite3_reset(stmt_);
        fail_(sqlite3_db_handle(stmt_), rc, "step");
        return false;
    }
    // Makes the statement ready to run again with new values.
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    std::int64_t integerAt(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string textAt(int column) const {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    Fail fail_;
};

}  // namespace sb
