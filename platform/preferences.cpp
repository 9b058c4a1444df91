#include "platform/preferences.hpp"

#include <sqlite3.h>
#include <stdexcept>

namespace sb {
namespace {

// One prepared statement, finalised on every path; values are always bound, never spliced into SQL.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("preference store: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement& text(int i, const std::string& v) {
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& integer(int i, std::int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    bool step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("preference store: ") + sqlite3_errmsg(sqlite3_db_handle(stmt_)));
    }
    sqlite3_stmt* get() { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& file) {
    if (file != ":memory:" && file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
        std::string why = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw std::runtime_error("preference store: cannot open " + file.string() + ": " + why);
    }
    exec("PRAGMA journal_mode=WAL");
    exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)");
}

SqlitePreferenceStore::~SqlitePreferenceStore() { sqlite3_close(db_); }

void SqlitePreferenceStore::exec(const char* sql) const {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("preference store: " + why);
    }
}

std::int32_t SqlitePreferenceStore::getInt(const std::string& key, std::int32_t fallback) const {
    Statement s(db_, "SELECT int_value FROM prefs WHERE key = ?1 AND int_value IS NOT NULL");
    s.text(1, key);
    return s.step() ? static_cast<std::int32_t>(sqlite3_column_int64(s.get(), 0)) : fallback;
}

void SqlitePreferenceStore::setInt(const std::string& key, std::int32_t value) {
    Statement s(db_, "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL) "
                     "ON CONFLICT(key) DO UPDATE SET int_value = ?2, text_value = NULL");
    s.text(1, key).integer(2, value).step();
}

std::string SqlitePreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    Statement s(db_, "SELECT text_value FROM prefs WHERE key = ?1 AND text_value IS NOT NULL");
    s.text(1, key);
    if (!s.step()) return fallback;
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 0)));
}

void SqlitePreferenceStore::setString(const std::string& key, const std::string& value) {
    Statement s(db_, "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET int_value = NULL, text_value = ?2");
    s.text(1, key).text(2, value).step();
}

bool SqlitePreferenceStore::hasKey(const std::string& key) const {
    Statement s(db_, "SELECT 1 FROM prefs WHERE key = ?1");
    s.text(1, key);
    return s.step();
}

void SqlitePreferenceStore::deleteKey(const std::string& key) {
    Statement s(db_, "DELETE FROM prefs WHERE key = ?1");
    s.text(1, key).step();
}

void SqlitePreferenceStore::flush() { exec("PRAGMA wal_checkpoint(PASSIVE)"); }

}  // namespace sb
