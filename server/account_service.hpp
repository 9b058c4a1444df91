#pragma once
#include "server/account_request.hpp"
#include "server/account_store.hpp"
#include "server/pin_hasher.hpp"
#include "server/reply.hpp"
#include "server/service_clock.hpp"

namespace sb::accounts {

// The rules of registration and sign-in, apart from HTTP.
class AccountService {
public:
    AccountService(AccountStore& store, const PinHasher& hasher, const ServiceClock& clock)
        : store_(store), hasher_(hasher), clock_(clock) {}

    Reply registerUser(const RegisterRequest& request);
    // An unknown identifier and a wrong PIN get the same reply, cost and count.
    Reply signIn(const SignInRequest& request);

private:
    AccountStore& store_;
    const PinHasher& hasher_;
    const ServiceClock& clock_;
};

}  // namespace sb::accounts
