#include "platform/utf8.hpp"

namespace sb::utf8 {
namespace {

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte stands alone rather than swallowing its neighbours
}

bool isSpace(std::string_view ch) {
    static constexpr std::string_view kSpaces[] = {
        " ", "\t", "\n", "\v", "\f", "\r", "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002",
        "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029",
        "\u202F", "\u205F", "\u3000"};
    for (std::string_view s : kSpaces)
        if (ch == s) return true;
    return false;
}

}  // namespace

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::size_t length(std::string_view text) { return characters(text).size(); }

std::string trimmed(std::string_view text) {
    std::vector<std::string> chars = characters(text);
    std::size_t first = 0, last = chars.size();
    while (first < last && isSpace(chars[first])) ++first;
    while (last > first && isSpace(chars[last - 1])) --last;
    std::string out;
    for (std::size_t i = first; i < last; ++i) out += chars[i];
    return out;
}

}  // namespace sb::utf8
