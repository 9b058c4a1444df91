#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

struct sqlite3;

namespace sb {

// Small values by key: best scores, the remembered identifier.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    // A key never written reads as 0 (integers) or the empty text.
    virtual std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const = 0;
    virtual void setInt(const std::string& key, std::int32_t value) = 0;
    virtual std::string getString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void flush() = 0;
};

// The store in an SQLite file. Every write is committed at once so nothing is lost on a crash.
class SqlitePreferenceStore : public PreferenceStore {
public:
    // ":memory:" keeps the store in memory, for tests.
    explicit SqlitePreferenceStore(const std::filesystem::path& file);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const override;
    void setInt(const std::string& key, std::int32_t value) override;
    std::string getString(const std::string& key, const std::string& fallback = "") const override;
    void setString(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    void flush() override;

private:
    void exec(const char* sql) const;
    sqlite3* db_ = nullptr;
};

}  // namespace sb
