#include "server/postgres_store.hpp"

#include "server/schema.hpp"

#include <cstdlib>
#include <libpq-fe.h>
#include <string>
#include <utility>

namespace sb::accounts {
namespace {

// Unique violation: another registration took the identifier first.
constexpr const char* uniqueViolation = "23505";

pg_conn* connect(const std::string& url) {
    PGconn* conn = PQconnectdb(url.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw StoreError("cannot connect to PostgreSQL: " + message);
    }
    return conn;
}

// One result, cleared when it goes out of scope.
class Result {
public:
    explicit Result(PGresult* r) : r_(r) {}
    ~Result() { PQclear(r_); }
    Result(Result&& other) noexcept : r_(std::exchange(other.r_, nullptr)) {}
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    bool ok() const {
        const auto s = PQresultStatus(r_);
        return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
    }
    std::string state() const {
        const char* s = PQresultErrorField(r_, PG_DIAG_SQLSTATE);
        return s ? s : "";
    }
    int rows() const { return PQntuples(r_); }
    int affected() const { return std::atoi(PQcmdTuples(r_)); }
    std::string text(int row, int column) const { return PQgetvalue(r_, row, column); }
    std::int64_t integer(int row, int column) const { return std::stoll(PQgetvalue(r_, row, column)); }
    // The primary message and code only: the detail part can quote a row, with its phone and name.
    std::string error() const {
        const char* primary = PQresultErrorField(r_, PG_DIAG_MESSAGE_PRIMARY);
        return std::string(primary ? primary : PQresStatus(PQresultStatus(r_))) + " (" + state() + ")";
    }

private:
    PGresult* r_;
};

// Runs SQL with VALUES bound as text parameters; throws unless it succeeded or failed with ALLOWED.
Result query(PGconn* conn, const char* sql, const std::vector<std::string>& values, const char* allowed = nullptr) {
    std::vector<const char*> params;
    for (const auto& v : values) params.push_back(v.c_str());
    Result r(PQexecParams(conn, sql, static_cast<int>(params.size()), nullptr, params.data(), nullptr, nullptr, 0));
    if (!r.ok() && !(allowed && r.state() == allowed)) throw StoreError("PostgreSQL: " + r.error());
    return r;
}

// Rolls back unless committed; a connection left mid-transaction would poison the pool.
class Transaction {
public:
    explicit Transaction(PGconn* conn) : conn_(conn) { query(conn, "BEGIN", {}); }
    ~Transaction() {
        if (!done_) PQclear(PQexec(conn_, "ROLLBACK"));
    }
    void commit() {
        query(conn_, "COMMIT", {});
        done_ = true;
    }

private:
    PGconn* conn_;
    bool done_ = false;
};

}  // namespace

// A pooled connection for one operation. A connection that broke is closed instead of returned.
class PostgresStore::Lease {
public:
    explicit Lease(PostgresStore& store) : store_(store), conn_(store.acquire()) {}
    ~Lease() {
        if (PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) == PQTRANS_IDLE) {
            store_.release(conn_);
        } else {
            PQfinish(conn_);
            store_.release(nullptr);
        }
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    PGconn* get() const { return conn_; }

private:
    PostgresStore& store_;
    PGconn* conn_;
};

PostgresStore::PostgresStore(std::string url, std::size_t maxConnections)
    : url_(std::move(url)), maxConnections_(maxConnections) {
    try {
        Lease lease(*this);
        Transaction tx(lease.get());
        // Several services starting on one new database would race to create the same tables.
        query(lease.get(), "SELECT pg_advisory_xact_lock(7262917)", {});
        const Result created(PQexec(lease.get(), schemaSql));
        if (!created.ok()) throw StoreError("PostgreSQL: " + created.error());
        tx.commit();
    } catch (...) {
        for (auto* conn : idle_) PQfinish(conn);
        throw;
    }
}

PostgresStore::~PostgresStore() {
    for (auto* conn : idle_) PQfinish(conn);
}

pg_conn* PostgresStore::acquire() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [&] { return !idle_.empty() || open_ < maxConnections_; });
    if (!idle_.empty()) {
        auto* conn = idle_.back();
        idle_.pop_back();
        return conn;
    }
    ++open_;
    lock.unlock();
    try {
        return connect(url_);
    } catch (...) {
        release(nullptr);
        throw;
    }
}

void PostgresStore::release(pg_conn* conn) {
    {
        std::lock_guard lock(mutex_);
        if (conn) idle_.push_back(conn);
        else --open_;
    }
    freed_.notify_one();
}

bool PostgresStore::addUser(const NewUser& user) {
    Lease lease(*this);
    Transaction tx(lease.get());
    const Result inserted = query(lease.get(),
                                  "INSERT INTO users (id, id_key, phone, name, pin_hash, created_at) "
                                  "VALUES ($1, $2, $3, $4, $5, $6)",
                                  {user.id, user.idKey, user.phone, user.name, user.pinHash,
                                   std::to_string(user.createdAt)},
                                  uniqueViolation);
    if (!inserted.ok()) return false;
    // Failures counted before the account existed belong to nobody; the new owner starts clean.
    query(lease.get(), "DELETE FROM sign_in_failures WHERE id_key = $1", {user.idKey});
    tx.commit();
    return true;
}

std::optional<std::string> PostgresStore::pinHash(const std::string& idKey) {
    Lease lease(*this);
    const Result r = query(lease.get(), "SELECT pin_hash FROM users WHERE id_key = $1", {idKey});
    if (r.rows() == 0) return std::nullopt;
    return r.text(0, 0);
}

bool PostgresStore::replacePinHash(const std::string& idKey, const std::string& pinHash) {
    Lease lease(*this);
    Transaction tx(lease.get());
    const Result updated = query(lease.get(), "UPDATE users SET pin_hash = $1 WHERE id_key = $2", {pinHash, idKey});
    if (updated.affected() == 0) return false;
    query(lease.get(), "DELETE FROM sign_in_failures WHERE id_key = $1", {idKey});
    tx.commit();
    return true;
}

FailureState PostgresStore::failures(const std::string& idKey) {
    Lease lease(*this);
    const Result r = query(lease.get(),
                           "SELECT failures, last_failure_at, locked_until FROM sign_in_failures WHERE id_key = $1",
                           {idKey});
    if (r.rows() == 0) return {};
    return {static_cast<int>(r.integer(0, 0)), r.integer(0, 1), r.integer(0, 2)};
}

FailureState PostgresStore::recordFailure(const std::string& idKey, std::int64_t now) {
    Lease lease(*this);
    Transaction tx(lease.get());
    // Make sure the row exists, then hold it, so concurrent failures count one after another.
    query(lease.get(),
          "INSERT INTO sign_in_failures (id_key, failures, last_failure_at, locked_until) VALUES ($1, 0, 0, 0) "
          "ON CONFLICT (id_key) DO NOTHING",
          {idKey});
    const Result r = query(lease.get(),
                           "SELECT failures, last_failure_at, locked_until FROM sign_in_failures "
                           "WHERE id_key = $1 FOR UPDATE",
                           {idKey});
    const FailureState before{static_cast<int>(r.integer(0, 0)), r.integer(0, 1), r.integer(0, 2)};
    const FailureState after = afterFailure(before, now);
    query(lease.get(),
          "UPDATE sign_in_failures SET failures = $2, last_failure_at = $3, locked_until = $4 WHERE id_key = $1",
          {idKey, std::to_string(after.failures), std::to_string(after.lastFailureAt),
           std::to_string(after.lockedUntil)});
    tx.commit();
    return after;
}

void PostgresStore::clearFailures(const std::string& idKey) {
    Lease lease(*this);
    query(lease.get(), "DELETE FROM sign_in_failures WHERE id_key = $1", {idKey});
}

}  // namespace sb::accounts
