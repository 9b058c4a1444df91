#pragma once
#include "server/account_store.hpp"

#include <filesystem>
#include <mutex>

struct sqlite3;

namespace sb::accounts {

// One SQLite file in WAL mode. One connection behind a mutex: every statement is short (the
// PIN hashing happens outside), and the busy timeout covers another process such as reset-pin.
class SqliteStore final : public AccountStore {
public:
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool addUser(const NewUser& user) override;
    std::optional<std::string> pinHash(const std::string& idKey) override;
    bool replacePinHash(const std::string& idKey, const std::string& pinHash) override;
    FailureState failures(const std::string& idKey) override;
    FailureState recordFailure(const std::string& idKey, std::int64_t now) override;
    void clearFailures(const std::string& idKey) override;

private:
    FailureState failuresLocked(const std::string& idKey);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace sb::accounts
