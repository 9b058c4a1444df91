#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sb {

// Asking a cell for a kind of value it does not hold (the integer of a text cell, ...).
struct CsvCastError : std::runtime_error {
    using runtime_error::runtime_error;
};

// One table cell: a 32-bit integer, a 32-bit real or a text, chosen cell by cell when read.
class CsvValue {
public:
    enum class Kind { Integer, Real, Text };

    // The empty text, which is what an empty cell reads as.
    CsvValue() noexcept { becomeEmptyText(); }
    static CsvValue integer(std::int32_t value) noexcept;
    static CsvValue real(float value) noexcept;
    static CsvValue text(std::string value) { return text(std::string_view(value)); }
    static CsvValue text(std::string_view value);
    static CsvValue text(const char* value) { return text(std::string_view(value)); }

    // The value of a cleaned cell: an integer if it reads as one, else a real, else the text.
    static CsvValue fromCell(std::string_view cell);

    CsvValue(const CsvValue& other);
    CsvValue(CsvValue&& other) noexcept {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        other.becomeEmptyText();
    }
    CsvValue& operator=(const CsvValue& other);
    CsvValue& operator=(CsvValue&& other) noexcept {
        if (this != &other) {
            release();
            std::memcpy(raw_, other.raw_, sizeof raw_);
            other.becomeEmptyText();
        }
        return *this;
    }
    ~CsvValue() { release(); }

    Kind kind() const noexcept;
    // Throws CsvCastError unless the cell holds an integer.
    std::int32_t intValue() const;
    // An integer or real cell as a float; throws CsvCastError for text.
    float realValue() const;
    // The text form: the text itself, an integer's digits, or a real's default form ("1.5", "1000").
    std::string text() const;

    // Reals compare by bit pattern, so equal values always print alike (0 and -0 differ).
    bool operator==(const CsvValue& other) const noexcept;

private:
    friend class CsvRow;
    friend struct CSVReader;

    // Sixteen bytes: a number in bytes 0-3, or a text of up to 14 bytes (a short Korean word)
    // in bytes 0-13 with its size in byte 14, or a pointer and 32-bit size in bytes 0-11; the
    // tag is byte 15. A read table's longer texts are "borrowed": they point into storage that
    // the row keeps alive, so reading allocates nothing per cell. A copy that leaves the row
    // owns its bytes.
    static constexpr std::size_t kSmallCapacity = 14;
    static constexpr std::size_t kSizeByte = 14;
    static constexpr std::size_t kTagByte = 15;
    enum class Tag : std::uint8_t { Integer, Real, SmallText, OwnedText, BorrowedText, Absent };

    Tag tag() const noexcept { return static_cast<Tag>(raw_[kTagByte]); }
    void setTag(Tag tag) noexcept { raw_[kTagByte] = static_cast<unsigned char>(tag); }

    static CsvValue absent() noexcept {
        CsvValue v;
        v.setTag(Tag::Absent);
        return v;
    }
    bool isAbsent() const noexcept { return tag() == Tag::Absent; }

    // Whether a cleaned cell can be a number at all: most texts start with a letter.
    static bool mayBeNumber(std::string_view cell) noexcept {
        for (char c : cell) {
            if (c == ' ' || (c >= '\t' && c <= '\r')) continue;
            return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        }
        return false;
    }
    // The commonest number cell, up to nine digits and nothing else, without the general parser.
    bool becomePlainInteger(std::string_view cell) noexcept {
        if (cell.empty() || cell.size() > 9) return false;
        std::int32_t value = 0;
        for (char c : cell) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        becomeInteger(value);
        return true;
    }
    // Becomes the integer or real that a cleaned cell reads as; false (and unchanged) for a text.
    bool becomeNumber(std::string_view cell);

    // The setters write in place: a table's values are built where they will stay.
    void becomeInteger(std::int32_t value) noexcept { becomeScalar(Tag::Integer, &value); }
    void becomeReal(float value) noexcept { becomeScalar(Tag::Real, &value); }
    void becomeSmallText(std::string_view text) noexcept {
        release();
        if (!text.empty()) std::memcpy(raw_, text.data(), text.size());
        raw_[kSizeByte] = static_cast<unsigned char>(text.size());
        setTag(Tag::SmallText);
    }
    // As becomeSmallText, for a text followed by at least 16 - size readable bytes: one fixed
    // 16-byte copy instead of a copy of variable length.
    void becomeSmallTextReadingAhead(std::string_view text) noexcept {
        release();
        std::memcpy(raw_, text.data(), sizeof raw_);
        raw_[kSizeByte] = static_cast<unsigned char>(text.size());
        setTag(Tag::SmallText);
    }
    // Text at bytes that outlive the value; only rows, which keep their table's storage, hold these.
    void becomeBorrowed(std::string_view kept) {
        if (kept.size() > UINT32_MAX) throw std::length_error("table cell of 4 GiB or more");
        release();
        const char* data = kept.data();
        const auto size = static_cast<std::uint32_t>(kept.size());
        std::memcpy(raw_, &data, sizeof data);
        std::memcpy(raw_ + sizeof data, &size, sizeof size);
        setTag(Tag::BorrowedText);
    }
    void becomeEmptyText() noexcept {
        raw_[kSizeByte] = 0;
        setTag(Tag::SmallText);
    }
    void becomeScalar(Tag tag, const void* four) noexcept {
        release();
        std::memcpy(raw_, four, 4);
        setTag(tag);
    }

    // A copy for another row over the same storage: borrowed bytes stay borrowed.
    CsvValue shallowCopy() const;
    std::string_view textView() const noexcept;
    void release() noexcept {
        if (tag() == Tag::OwnedText) releaseOwned();
    }
    void releaseOwned() noexcept;

    alignas(8) unsigned char raw_[16];
};

// The default text form of a real: the shortest digits that read back as the same float, in
// plain notation unless the number is very large (beyond 7 integer digits) or below 0.0001.
std::string realText(float value);

// The value's kind and text form as authors of tables see them: "int:1", "real:1.5", "text:가나다".
std::string taggedText(const CsvValue& value);

}  // namespace sb
