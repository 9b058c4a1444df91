#pragma once
#include <string>
#include <string_view>
#include <variant>

namespace sb::accounts {

// Field values exactly as sent; the service trims and checks them.
struct RegisterRequest {
    std::string id, phonenum, name, pin;
};

struct SignInRequest {
    std::string id, pin;
};

// A body that is not one of the two forms; ORDER is kept when it named a known one.
struct MalformedRequest {
    std::string order;
};

using AccountRequest = std::variant<RegisterRequest, SignInRequest, MalformedRequest>;

// Reads a URL-encoded body: "order" must be "register" (with id, phonenum, name, pin) or "login"
// (with id, pin), each field exactly once and no others.
AccountRequest readAccountRequest(std::string_view body);

}  // namespace sb::accounts
