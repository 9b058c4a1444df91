#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sb::accounts {

struct FormField {
    std::string name;
    std::string value;
};

// Decodes an application/x-www-form-urlencoded body into its fields in order. A body with a
// pair lacking "=", a broken percent escape or text that is not UTF-8 gives nothing.
std::optional<std::vector<FormField>> decodeForm(std::string_view body);

// Whether a Content-Type header names a URL-encoded form (parameters such as charset allowed).
bool isFormContentType(std::string_view contentType);

}  // namespace sb::accounts
