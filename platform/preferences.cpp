#include "platform/preferences.hpp"

#include "platform/database_creation.hpp"
#include "platform/sqlite_statement.hpp"

#include <atomic>
#include <fstream>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

namespace sb {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)";

[[noreturn]] void fail(sqlite3* db, int code, const std::string& doing) {
    throw PreferenceStoreError("preference store: " + doing + ": " + sqlite3_errmsg(db), isSqliteDamage(code));
}

// The file as a read-only, immutable URI: nothing is written beside it, not even a WAL index,
// so a file in a folder that cannot be written still opens.
std::string immutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?mode=ro&immutable=1";
}

sqlite3* openDatabase(const std::filesystem::path& file, bool readOnly, const char* vfs) {
    sqlite3* db = nullptr;
    const bool memory = file == ":memory:";
    const std::string name = readOnly && !memory ? immutableUri(file) : file.string();
    // Files are made whole by createDatabaseIfMissing, never by SQLite here.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | (memory ? SQLITE_OPEN_CREATE : 0) |
                      SQLITE_OPEN_URI;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, vfs);
    if (rc != SQLITE_OK) {
        std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw PreferenceStoreError("preference store: cannot open " + file.string() + ": " + why, isSqliteDamage(rc));
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return db;
}

// A copy of a cut-short FILE in the temporary folder, filled with zeros up to the size its
// header gives, so SQLite reads the pages that are left instead of refusing the whole file;
// empty when FILE is not cut short (or no copy can be made).
std::filesystem::path paddedCopy(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[100] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
    std::uint64_t pageSize = (header[16] << 8) | header[17];
    if (pageSize == 1) pageSize = 65536;
    const std::uint64_t pages = (std::uint64_t(header[28]) << 24) | (header[29] << 16) | (header[30] << 8) | header[31];
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file, error);
    if (error || pageSize < 512 || pages == 0 || pageSize * pages <= size || pageSize * pages > (1ull << 31)) return {};
    static std::atomic<int> counter{0};
    auto copy = std::filesystem::temp_directory_path() /
                ("sarangbang-recovery-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::resize_file(copy, pageSize * pages, error);
    if (error) {
        std::filesystem::remove(copy, error);
        return {};
    }
    return copy;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& file, Options options) {
    if (!options.readOnly)
        if (std::string why = createDatabaseIfMissing(file, kSchema, options.vfs); !why.empty())
            throw PreferenceStoreError("preference store: cannot create " + file.string() + ": " + why, false);
    db_ = openDatabase(file, options.readOnly, options.vfs);
    try {
        // A damaged file may open cleanly; the quick check reads every page before it is trusted.
        {
            SqliteStatement check(db_, "PRAGMA quick_check", fail);
            if (!check.step() || check.textAt(0) != "ok")
                throw PreferenceStoreError("preference store: " + file.string() + " fails the quick check", true);
        }  // the check's read ends here: the journal mode cannot change inside it
        if (!options.readOnly) {
            exec("PRAGMA journal_mode=WAL");
            exec("PRAGMA synchronous=FULL");
            exec(kSchema);
        }
        SqliteStatement probe(db_, "SELECT key, int_value, text_value FROM prefs LIMIT 1", fail);
        probe.step();
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() { sqlite3_close(db_); }

void SqlitePreferenceStore::exec(const char* sql) const {
    char* error = nullptr;
    if (int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error); rc != SQLITE_OK) {
        std::string why = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw PreferenceStoreError("preference store: " + why, isSqliteDamage(rc));
    }
}

std::int32_t SqlitePreferenceStore::getInt(const std::string& key, std::int32_t fallback) const {
    SqliteStatement s(db_, "SELECT int_value FROM prefs WHERE key = ?1 AND int_value IS NOT NULL", fail);
    s.text(1, key);
    return s.step() ? static_cast<std::int32_t>(s.integerAt(0)) : fallback;
}

void SqlitePreferenceStore::setInt(const std::string& key, std::int32_t value) {
    SqliteStatement s(db_, "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL) "
                     "ON CONFLICT(key) DO UPDATE SET int_value = ?2, text_value = NULL", fail);
    s.text(1, key).integer(2, value).step();
}

std::string SqlitePreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    SqliteStatement s(db_, "SELECT text_value FROM prefs WHERE key = ?1 AND text_value IS NOT NULL", fail);
    s.text(1, key);
    return s.step() ? s.textAt(0) : fallback;
}

void SqlitePreferenceStore::setString(const std::string& key, const std::string& value) {
    SqliteStatement s(db_, "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET int_value = NULL, text_value = ?2", fail);
    s.text(1, key).text(2, value).step();
}

bool SqlitePreferenceStore::hasKey(const std::string& key) const {
    SqliteStatement s(db_, "SELECT 1 FROM prefs WHERE key = ?1", fail);
    s.text(1, key);
    return s.step();
}

void SqlitePreferenceStore::deleteKey(const std::string& key) {
    SqliteStatement s(db_, "DELETE FROM prefs WHERE key = ?1", fail);
    s.text(1, key).step();
}

void SqlitePreferenceStore::flush() {
    // A checkpoint that fails (a full or read-only disk) leaves the values in the journal, where
    // they are as safe as in the main file.
    sqlite3_exec(db_, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
}

void SqlitePreferenceStore::restore(const std::vector<PreferenceRow>& rows) {
    exec("BEGIN IMMEDIATE");
    try {
        for (const PreferenceRow& row : rows) {
            SqliteStatement s(db_, "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, ?2, ?3) "
                             "ON CONFLICT(key) DO UPDATE SET int_value = ?2, text_value = ?3", fail);
            s.text(1, row.key);
            if (row.intValue) s.integer(2, *row.intValue);
            if (row.textValue) s.text(3, *row.textValue);
            s.step();
        }
        exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<PreferenceRow> SqlitePreferenceStore::readableRows(const std::filesystem::path& file, const char* vfs) {
    std::vector<PreferenceRow> rows;
    sqlite3* db = nullptr;
    const std::filesystem::path copy = paddedCopy(file);
    try {
        db = openDatabase(copy.empty() ? file : copy, true, vfs);
        SqliteStatement s(db, "SELECT key, int_value, text_value FROM prefs", fail);
        while (s.step()) {
            if (s.isNull(0)) continue;
            PreferenceRow row;
            row.key = s.textAt(0);
            if (!s.isNull(1)) row.intValue = s.integerAt(1);
            if (!s.isNull(2)) row.textValue = s.textAt(2);
            rows.push_back(std::move(row));
        }
    } catch (const PreferenceStoreError&) {
        // What was read before the damage is kept; the rest cannot be had.
    }
    sqlite3_close(db);
    std::error_code error;
    if (!copy.empty()) std::filesystem::remove(copy, error);
    return rows;
}

}  // namespace sb
