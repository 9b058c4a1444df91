#include "services/csv_value.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace sb {

namespace {

// The white space that number parsing skips around a number: tab, LF, VT, FF, CR and space.
bool isWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipWhite(std::string_view s, std::size_t i) {
    while (i < s.size() && isWhite(s[i])) ++i;
    return i;
}

// Integer style: white space, an optional sign, decimal digits, white space; must fit 32 bits.
bool parseInteger(std::string_view s, std::int32_t& out) {
    std::size_t i = skipWhite(s, 0);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t digitsStart = i;
    std::uint64_t magnitude = 0;
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;
    while (i < s.size() && isDigit(s[i])) {
        magnitude = magnitude * 10 + static_cast<unsigned>(s[i] - '0');
        if (magnitude > kLimit) return false;
        ++i;
    }
    if (i == digitsStart || skipWhite(s, i) != s.size()) return false;
    if (!negative && magnitude == kLimit) return false;
    out = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                             : static_cast<std::int64_t>(magnitude));
    return true;
}

// Whether a number that float cannot hold is too large (true) rather than too small: the
// decimal position of its first non-zero digit, with the exponent saturated.
bool tooLarge(std::string_view number) {
    std::int64_t position = 0;  // of the first significant digit, 0 for the ones place
    bool seenPoint = false, seenSignificant = false;
    std::int64_t integerDigits = 0, fractionZeros = 0;
    std::size_t i = 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        const char c = number[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!seenSignificant && c == '0') {
            if (seenPoint) ++fractionZeros;
        } else {
            if (!seenSignificant && seenPoint) position = -fractionZeros - 1;
            seenSignificant = true;
            if (!seenPoint) ++integerDigits;
        }
    }
    if (!seenSignificant) return false;
    if (integerDigits > 0) position = integerDigits - 1;
    std::int64_t exponent = 0;
    bool negativeExponent = false;
    if (i < number.size()) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) negativeExponent = number[i++] == '-';
        for (; i < number.size(); ++i) exponent = std::min<std::int64_t>(exponent * 10 + (number[i] - '0'), 1'000'000'000);
    }
    return position + (negativeExponent ? -exponent : exponent) > 0;
}

// Real style: the integer style plus a decimal point, group separators among the digits before
// it and an exponent. Words such as NaN or Infinity are not numbers here, and a value beyond
// the float range stays text; one too small for float rounds to zero.
bool parseReal(std::string_view s, float& out) {
    std::size_t i = skipWhite(s, 0);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t numberStart = i;
    bool digits = false, separators = false;
    // All digits as one whole number while it stays small, for the exact shortcut below.
    std::uint64_t mantissa = 0;
    int digitCount = 0, fractionDigits = 0;
    auto addDigit = [&](char c) {
        digits = true;
        if (mantissa != 0 || c != '0') ++digitCount;
        if (digitCount <= 18) mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
    };
    while (i < s.size()) {
        if (isDigit(s[i])) {
            addDigit(s[i]);
        } else if (s[i] == ',' && digits) {
            separators = true;
        } else {
            break;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            addDigit(s[i++]);
            ++fractionDigits;
        }
    }
    if (!digits) return false;
    bool exponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
            exponent = true;
        }
    }
    if (skipWhite(s, i) != s.size()) return false;

    // Without an exponent, a whole number below 2^24 over a power of ten up to 10^10 is one
    // division of two exactly held floats, which IEEE arithmetic rounds correctly.
    static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    if (!exponent && digitCount <= 8 && mantissa <= (1U << 24) && fractionDigits <= 10) {
        const float value = static_cast<float>(mantissa) / kPowersOfTen[fractionDigits];
        out = negative ? -value : value;
        return true;
    }

    std::string_view number = s.substr(numberStart, i - numberStart);
    std::string withoutSeparators;
    if (separators) {
        withoutSeparators.reserve(number.size());
        for (char c : number)
            if (c != ',') withoutSeparators.push_back(c);
        number = withoutSeparators;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (tooLarge(number)) return false;
        value = 0;
    } else if (error != std::errc() || end != number.data() + number.size()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

}  // namespace

CsvValue CsvValue::integer(std::int32_t value) noexcept {
    CsvValue v;
    v.becomeInteger(value);
    return v;
}

CsvValue CsvValue::real(float value) noexcept {
    CsvValue v;
    v.becomeReal(value);
    return v;
}

CsvValue CsvValue::text(std::string_view value) {
    CsvValue v;
    if (value.size() <= kSmallCapacity) {
        v.becomeSmallText(value);
        return v;
    }
    v.becomeBorrowed(value);  // checks the size before anything is allocated
    char* copy = new char[value.size()];
    std::memcpy(copy, value.data(), value.size());
    std::memcpy(v.raw_, &copy, sizeof copy);
    v.setTag(Tag::OwnedText);
    return v;
}

bool CsvValue::becomeNumber(std::string_view cell) {
    if (!mayBeNumber(cell)) return false;
    std::int32_t i;
    if (parseInteger(cell, i)) {
        becomeInteger(i);
        return true;
    }
    float f;
    if (parseReal(cell, f)) {
        becomeReal(f);
        return true;
    }
    return false;
}

CsvValue CsvValue::fromCell(std::string_view cell) {
    CsvValue v;
    if (!v.becomeNumber(cell)) v = text(cell);
    return v;
}

CsvValue::CsvValue(const CsvValue& other) {
    if (other.tag() == Tag::OwnedText || other.tag() == Tag::BorrowedText) {
        becomeEmptyText();
        *this = text(other.textView());
    } else {
        std::memcpy(raw_, other.raw_, sizeof raw_);
    }
}

CsvValue CsvValue::shallowCopy() const {
    if (tag() == Tag::OwnedText) return CsvValue(*this);
    CsvValue v;
    std::memcpy(v.raw_, raw_, sizeof raw_);
    return v;
}

CsvValue& CsvValue::operator=(const CsvValue& other) {
    if (this != &other) *this = CsvValue(other);
    return *this;
}

void CsvValue::releaseOwned() noexcept {
    char* data;
    std::memcpy(&data, raw_, sizeof data);
    delete[] data;
}

std::string_view CsvValue::textView() const noexcept {
    switch (tag()) {
        case Tag::SmallText: return {reinterpret_cast<const char*>(raw_), raw_[kSizeByte]};
        case Tag::OwnedText:
        case Tag::BorrowedText: {
            const char* data;
            std::uint32_t size;
            std::memcpy(&data, raw_, sizeof data);
            std::memcpy(&size, raw_ + sizeof data, sizeof size);
            return {data, size};
        }
        default: return {};
    }
}

CsvValue::Kind CsvValue::kind() const noexcept {
    switch (tag()) {
        case Tag::Integer: return Kind::Integer;
        case Tag::Real: return Kind::Real;
        default: return Kind::Text;
    }
}

std::int32_t CsvValue::intValue() const {
    if (tag() != Tag::Integer) {
        throw CsvCastError(tag() == Tag::Real ? "not an integer: the real " + text()
                                             : "not an integer: the text \"" + text() + "\"");
    }
    std::int32_t value;
    std::memcpy(&value, raw_, sizeof value);
    return value;
}

float CsvValue::realValue() const {
    if (tag() == Tag::Integer) return static_cast<float>(intValue());
    if (tag() != Tag::Real) throw CsvCastError("not a number: the text \"" + text() + "\"");
    float value;
    std::memcpy(&value, raw_, sizeof value);
    return value;
}

std::string CsvValue::text() const {
    if (tag() == Tag::Integer) return std::to_string(intValue());
    if (tag() == Tag::Real) return realText(realValue());
    return std::string(textView());
}

bool CsvValue::operator==(const CsvValue& other) const noexcept {
    if (kind() != other.kind()) return false;
    switch (tag()) {
        case Tag::Integer:
        case Tag::Real: return std::memcmp(raw_, other.raw_, 4) == 0;
        default: return textView() == other.textView();
    }
}

std::string realText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    // Shortest round-trip digits and the decimal exponent of the first one, from "d.ddde±x".
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view sci(buffer, static_cast<std::size_t>(end - buffer));
    std::string out;
    if (sci.front() == '-') {
        out.push_back('-');
        sci.remove_prefix(1);
    }
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits.push_back(c);
    int exponent = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);

    const int count = static_cast<int>(digits.size());
    const int point = exponent + 1;  // digits before the decimal point
    if (point > std::max(count, 7) || point < -3) {
        out += digits[0];
        if (count > 1) out.append(".").append(digits, 1);
        out += exponent < 0 ? "E-" : "E+";
        const std::string magnitude = std::to_string(std::abs(exponent));
        if (magnitude.size() < 2) out += '0';
        out += magnitude;
    } else if (point <= 0) {
        out.append("0.").append(static_cast<std::size_t>(-point), '0').append(digits);
    } else if (point >= count) {
        out.append(digits).append(static_cast<std::size_t>(point - count), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(point)).append(".").append(digits, static_cast<std::size_t>(point));
    }
    return out;
}

std::string taggedText(const CsvValue& value) {
    switch (value.kind()) {
    case CsvValue::Kind::Integer: return "int:" + value.text();
    case CsvValue::Kind::Real: return "real:" + value.text();
    case CsvValue::Kind::Text: break;
    }
    return "text:" + value.text();
}

}  // namespace sb
