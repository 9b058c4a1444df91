#pragma once
#include "server/account_store.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

struct pg_conn;

namespace sb::accounts {

// PostgreSQL through libpq, with a small pool of connections opened as requests need them.
class PostgresStore final : public AccountStore {
public:
    // Connects once at start, so a wrong address fails here, and creates the tables if missing.
    explicit PostgresStore(std::string url, std::size_t maxConnections = 16);
    ~PostgresStore() override;
    PostgresStore(const PostgresStore&) = delete;
    PostgresStore& operator=(const PostgresStore&) = delete;

    bool addUser(const NewUser& user) override;
    std::optional<std::string> pinHash(const std::string& idKey) override;
    bool replacePinHash(const std::string& idKey, const std::string& pinHash) override;
    FailureState failures(const std::string& idKey) override;
    FailureState recordFailure(const std::string& idKey, std::int64_t now) override;
    void clearFailures(const std::string& idKey) override;

    class Lease;

private:
    pg_conn* acquire();
    void release(pg_conn* conn);

    std::string url_;
    std::size_t maxConnections_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<pg_conn*> idle_;
    std::size_t open_ = 0;
};

}  // namespace sb::accounts
