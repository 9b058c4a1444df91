#include "server/account_service.hpp"

#include "server/field_rules.hpp"
#include "server/messages.hpp"

#include <chrono>

namespace sb::accounts {
namespace {

constexpr const char* orderRegister = "register";
constexpr const char* orderLogin = "login";

Reply refused(const char* order, std::string msg) { return refusal(200, order, std::move(msg)); }

std::int64_t wallSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Reply AccountService::registerUser(const RegisterRequest& request) {
    const std::string id = trimmed(request.id);
    if (!isValidIdentifier(id)) return refused(orderRegister, messages::identifierRule);
    const auto phone = normalisedPhone(trimmed(request.phonenum));
    if (!phone) return refused(orderRegister, messages::phoneRule);
    const std::string name = trimmed(request.name);
    switch (checkName(name)) {
    case NameProblem::Length: return refused(orderRegister, messages::nameLength);
    case NameProblem::Characters: return refused(orderRegister, messages::nameCharacters);
    case NameProblem::None: break;
    }
    if (!isValidPin(request.pin)) return refused(orderRegister, messages::pinRule);

    const NewUser user{id, identifierKey(id), *phone, name, hasher_.hash(request.pin), wallSeconds()};
    if (!store_.addUser(user)) return refused(orderRegister, messages::identifierTaken);
    return success(orderRegister, messages::registered, id);
}

Reply AccountService::signIn(const SignInRequest& request) {
    const std::string id = trimmed(request.id);
    if (id.empty()) return refused(orderLogin, messages::identifierMissing);
    if (!isValidPin(request.pin)) return refused(orderLogin, messages::pinRule);
    if (!isValidIdentifier(id)) {
        // No such account can exist; answer as for any unknown identifier, at the same cost.
        hasher_.verify(hasher_.standInHash(), request.pin);
        return refused(orderLogin, messages::wrongCredentials);
    }

    const std::string key = identifierKey(id);
    const std::int64_t now = clock_.now();
    const FailureState before = store_.failures(key);
    if (before.lockedUntil > now) return refused(orderLogin, messages::identifierLocked(before.lockedUntil - now));

    const auto stored = store_.pinHash(key);
    const bool verified = hasher_.verify(stored.value_or(hasher_.standInHash()), request.pin);
    if (stored && verified) {
        if (before.failures > 0) store_.clearFailures(key);
        return success(orderLogin, messages::signedIn, id);
    }
    const FailureState after = store_.recordFailure(key, now);
    if (after.lockedUntil > now) return refused(orderLogin, messages::wrongCredentialsNowLocked(after.lockedUntil - now));
    return refused(orderLogin, messages::wrongCredentials);
}

}  // namespace sb::accounts
