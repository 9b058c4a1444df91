#pragma once
#include "server/sign_in_lock.hpp"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace sb::accounts {

struct NewUser {
    std::string id;     // as typed (trimmed)
    std::string idKey;  // identifierKey(id): the unique form
    std::string phone;  // digits only
    std::string name;
    std::string pinHash;
    std::int64_t createdAt = 0;
};

// The database could not do what was asked; the request fails with a server error.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Users and their failure counts. Both implementations are safe to use from many threads and
// from several processes on one database; every value reaches SQL as a bound parameter.
class AccountStore {
public:
    virtual ~AccountStore() = default;

    // False when the identifier's key is taken; the database's unique constraint decides races.
    virtual bool addUser(const NewUser& user) = 0;
    virtual std::optional<std::string> pinHash(const std::string& idKey) = 0;
    // Stores a new PIN hash and clears the failure count; false for an unknown identifier.
    virtual bool replacePinHash(const std::string& idKey, const std::string& pinHash) = 0;

    virtual FailureState failures(const std::string& idKey) = 0;
    // Counts one failure at NOW in one step, so concurrent failures are all counted.
    virtual FailureState recordFailure(const std::string& idKey, std::int64_t now) = 0;
    virtual void clearFailures(const std::string& idKey) = 0;
};

}  // namespace sb::accounts
