#include "server/field_rules.hpp"

#include <regex>
#include <vector>

namespace sb::accounts {
namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Code points of valid UTF-8; nothing when TEXT is not valid (overlong forms, surrogates,
// values past U+10FFFF and cut sequences are all refused).
std::optional<std::vector<char32_t>> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0, least = 0;
        if (lead < 0x80) cp = lead;
        else if ((lead & 0xE0) == 0xC0) extra = 1, cp = lead & 0x1F, least = 0x80;
        else if ((lead & 0xF0) == 0xE0) extra = 2, cp = lead & 0x0F, least = 0x800;
        else if ((lead & 0xF8) == 0xF0) extra = 3, cp = lead & 0x07, least = 0x10000;
        else return std::nullopt;
        if (i + extra >= text.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

bool isSpaceAt(std::string_view text, std::size_t at, std::size_t& width) {
    const char c = text[at];
    if (c == ' ' || (c >= '\t' && c <= '\r')) return width = 1, true;
    if (text.substr(at, 2) == "\xC2\xA0") return width = 2, true;
    if (text.substr(at, 3) == "\xE3\x80\x80") return width = 3, true;
    return false;
}

bool endsWithSpace(std::string_view text, std::size_t& width) {
    for (std::size_t w : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
        std::size_t found = 0;
        if (text.size() >= w && isSpaceAt(text, text.size() - w, found) && found == w) return width = w, true;
    }
    return false;
}

}  // namespace

std::string trimmed(std::string_view text) {
    std::size_t width = 0;
    while (!text.empty() && isSpaceAt(text, 0, width)) text.remove_prefix(width);
    while (!text.empty() && endsWithSpace(text, width)) text.remove_suffix(width);
    return std::string(text);
}

bool isValidUtf8(std::string_view text) { return codePoints(text).has_value(); }

bool isValidIdentifier(std::string_view id) {
    if (id.size() < 4 || id.size() > 20) return false;
    for (char c : id) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !isAsciiDigit(c) && c != '_') return false;
    }
    return true;
}

std::string identifierKey(std::string_view id) {
    std::string key(id);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

std::optional<std::string> normalisedPhone(std::string_view phone) {
    static const std::regex mobile("01[016789][- ]?[0-9]{3,4}[- ]?[0-9]{4}");
    // The length check keeps the matcher away from long junk.
    if (phone.size() > 15 || !std::regex_match(phone.begin(), phone.end(), mobile)) return std::nullopt;
    std::string digits;
    for (char c : phone)
        if (isAsciiDigit(c)) digits += c;
    return digits;
}

NameProblem checkName(std::string_view name) {
    const auto points = codePoints(name);
    if (!points || points->empty() || points->size() > 20) return points ? NameProblem::Length : NameProblem::Characters;
    for (char32_t cp : *points)
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) return NameProblem::Characters;
    return NameProblem::None;
}

bool isValidPin(std::string_view pin) {
    if (pin.size() != 6) return false;
    for (char c : pin)
        if (!isAsciiDigit(c)) return false;
    return true;
}

}  // namespace sb::accounts
