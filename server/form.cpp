#include "server/form.hpp"

#include "server/field_rules.hpp"

namespace sb::accounts {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> decodeComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') out += ' ';
        else if (c != '%') out += c;
        else {
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    if (!isValidUtf8(out)) return std::nullopt;
    return out;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::optional<std::vector<FormField>> decodeForm(std::string_view body) {
    std::vector<FormField> fields;
    if (body.empty()) return fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string_view pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        auto name = decodeComponent(pair.substr(0, equals));
        auto value = decodeComponent(pair.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        fields.push_back({std::move(*name), std::move(*value)});
        if (end == body.size()) return fields;
        start = end + 1;
    }
}

bool isFormContentType(std::string_view contentType) {
    const std::string type = trimmed(contentType.substr(0, contentType.find(';')));
    return lowerAscii(type) == "application/x-www-form-urlencoded";
}

}  // namespace sb::accounts
