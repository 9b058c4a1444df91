#include "platform/database_creation.hpp"

#include "platform/data_folder.hpp"

#include <sqlite3.h>
#include <system_error>

namespace sb {
namespace {

namespace fs = std::filesystem;

void removeWithJournal(const fs::path& temp) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    fs::remove(temp.string() + "-journal", ignored);
}

// Builds SCHEMA into the new file TEMP; why it could not, or empty.
std::string build(const fs::path& temp, const char* schema, const char* vfs) {
    sqlite3* db = nullptr;
    std::string why;
    if (const int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
        rc != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    } else {
        // A rollback journal and full syncs: once the commit returns, the schema is in the file itself.
        const std::string sql = std::string("PRAGMA synchronous=FULL; BEGIN IMMEDIATE; ") + schema + "; COMMIT;";
        char* error = nullptr;
        if (const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error); code != SQLITE_OK)
            why = error ? error : sqlite3_errstr(code);
        sqlite3_free(error);
    }
    if (sqlite3_close(db) != SQLITE_OK && why.empty()) why = "cannot close " + temp.string();
    return why;
}

}  // namespace

fs::path creationName(const fs::path& file) { return file.string() + ".creating"; }

std::string createDatabaseIfMissing(const fs::path& file, const char* schema, const char* vfs) {
    std::error_code missing;
    if (file == ":memory:" || fs::exists(fs::symlink_status(file, missing))) return "";
    const fs::path temp = creationName(file);
    removeWithJournal(temp);  // left by a creation that was cut short
    std::string why = build(temp, schema, vfs);
    if (why.empty()) {
        std::error_code error;
        fs::rename(temp, file, error);
        if (error) why = "cannot rename " + temp.string() + ": " + error.message();
    }
    if (!why.empty()) {
        removeWithJournal(temp);
        return why;
    }
    syncFolderOf(file);
    return "";
}

}  // namespace sb
