#include "platform/preference_opening.hpp"

#include "platform/aside_name.hpp"

#include <system_error>

namespace sb {

std::string preferenceNotices::recovered(std::size_t kept) {
    std::string text = "저장된 기록 파일이 손상되어 새 파일을 만들었습니다. ";
    text += kept > 0 ? "읽을 수 있던 기록 " + std::to_string(kept) + "개는 그대로 옮겼습니다."
                     : "아쉽게도 읽을 수 있는 기록은 없었습니다.";
    return text + " 게임은 평소처럼 하시면 됩니다.";
}

namespace {

namespace fs = std::filesystem;

// What could be read, held for this run only; writes fail, so no screen claims a score was kept.
OpenedPreferences inMemory(std::vector<PreferenceRow> rows) {
    auto store = std::make_unique<SqlitePreferenceStore>(":memory:");
    store->restore(rows);
    store->refuseWrites();
    return {std::move(store), preferenceNotices::kNotKept};
}

OpenedPreferences recoverDamaged(const fs::path& file, const std::string& why, DebugLog& log, const char* vfs) {
    std::error_code error;
    std::vector<PreferenceRow> rows;
    if (fs::is_regular_file(file, error)) rows = SqlitePreferenceStore::readableRows(file, vfs);
    const fs::path aside = moveDatabaseAside(file, error);
    if (error) {
        log.line("preference store damaged (" + why + ") and cannot be moved aside: " + error.message() +
                 "; running on " + std::to_string(rows.size()) + " recovered values in memory");
        return inMemory(std::move(rows));
    }
    log.line("preference store damaged (" + why + "): moved to " + aside.string() + ", " + std::to_string(rows.size()) +
             " values recovered");
    try {
        auto store = std::make_unique<SqlitePreferenceStore>(file, SqlitePreferenceStore::Options{false, vfs});
        store->restore(rows);
        return {std::move(store), preferenceNotices::recovered(rows.size())};
    } catch (const PreferenceStoreError& e) {
        log.line("fresh preference store cannot be written: " + std::string(e.what()));
        return inMemory(std::move(rows));
    }
}

}  // namespace

OpenedPreferences openPreferences(const fs::path& file, DebugLog& log, const char* vfs) {
    std::error_code error;
    const auto status = fs::symlink_status(file, error);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) return recoverDamaged(file, "not a file", log, vfs);
        // SQLite would take an empty file for a new store; but a store is made whole before it
        // takes its name (createDatabaseIfMissing), so an empty one lost what it held and the person
        // must hear of it. (One made by an earlier version may be empty with its values all in
        // the journal until its first checkpoint.)
        const fs::path journal = file.string() + "-wal";
        const bool journalled = fs::exists(journal, error) && fs::file_size(journal, error) > 0 && !error;
        if (fs::file_size(file, error) == 0 && !error && !journalled) return recoverDamaged(file, "zero bytes", log, vfs);
    }
    try {
        if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
        return {std::make_unique<SqlitePreferenceStore>(file, SqlitePreferenceStore::Options{false, vfs}), ""};
    } catch (const PreferenceStoreError& e) {
        if (e.damaged) return recoverDamaged(file, e.what(), log, vfs);
        log.line("preference store cannot be written: " + std::string(e.what()));
    }
    if (fs::exists(file, error)) {
        try {
            auto store = std::make_unique<SqlitePreferenceStore>(file, SqlitePreferenceStore::Options{true, vfs});
            log.line("preference store opened read-only: " + file.string());
            return {std::move(store), preferenceNotices::kNotKept};
        } catch (const PreferenceStoreError& e) {
            if (e.damaged) return recoverDamaged(file, e.what(), log, vfs);
            log.line("preference store cannot be read either: " + std::string(e.what()));
        }
    }
    log.line("preference store kept in memory for this run");
    return inMemory({});
}

}  // namespace sb
