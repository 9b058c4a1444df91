#include "server/account_request.hpp"

#include "server/form.hpp"

#include <map>
#include <optional>
#include <set>

namespace sb::accounts {
namespace {

// The fields by name, or nothing if one is repeated or the set differs from EXPECTED.
std::optional<std::map<std::string, std::string>> exactFields(const std::vector<FormField>& fields,
                                                              const std::set<std::string>& expected) {
    std::map<std::string, std::string> byName;
    for (const auto& f : fields)
        if (!expected.count(f.name) || !byName.emplace(f.name, f.value).second) return std::nullopt;
    if (byName.size() != expected.size()) return std::nullopt;
    return byName;
}

}  // namespace

AccountRequest readAccountRequest(std::string_view body) {
    const auto fields = decodeForm(body);
    if (!fields) return MalformedRequest{};
    std::optional<std::string> order;
    for (const auto& f : *fields) {
        if (f.name != "order") continue;
        if (order) return MalformedRequest{};
        order = f.value;
    }
    if (order == "register") {
        const auto f = exactFields(*fields, {"order", "id", "phonenum", "name", "pin"});
        if (!f) return MalformedRequest{*order};
        return RegisterRequest{f->at("id"), f->at("phonenum"), f->at("name"), f->at("pin")};
    }
    if (order == "login") {
        const auto f = exactFields(*fields, {"order", "id", "pin"});
        if (!f) return MalformedRequest{*order};
        return SignInRequest{f->at("id"), f->at("pin")};
    }
    return MalformedRequest{};
}

}  // namespace sb::accounts
