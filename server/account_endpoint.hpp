#pragma once
#include "server/account_service.hpp"
#include "server/address_limiter.hpp"

#include <httplib.h>

namespace sb::accounts {

// Bodies past this are refused; a real form is a few hundred bytes.
inline constexpr std::size_t maxBodyBytes = 8 * 1024;
// An oversized chunked body is read and dropped up to this, so the reply reaches the client.
inline constexpr std::size_t drainLimitBytes = 1024 * 1024;

// Routes the whole service: POST /account, and JSON errors for everything else. Every reply
// logs one line to standard error with the order, a result word, the address and a valid
// identifier; never a PIN, a phone number or a name.
void installAccountEndpoint(httplib::Server& server, AccountService& service, AddressLimiter& limiter,
                            const ServiceClock& clock);

}  // namespace sb::accounts
