#include "services/csv_reader.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <unordered_map>
#include <utility>

#if defined(__SSE2__) && !defined(SARANGBANG_CSV_PORTABLE)
#include <emmintrin.h>
#endif

namespace sb {

// Where a read table's cells live: the bytes of its long texts and the values of every row,
// in blocks that never move, so rows can point into them. These values never own heap bytes
// (long texts are kept here), so the blocks are released without running their destructors.
class CsvStorage {
public:
    CsvStorage() = default;
    CsvStorage(const CsvStorage&) = delete;
    CsvStorage& operator=(const CsvStorage&) = delete;

    // A copy of the text that lives as long as the storage.
    std::string_view keep(std::string_view text) {
        if (text.size() > kTextBlock / 8) {
            char* bytes = textBlocks_.emplace_back(new char[text.size()]).get();
            std::memcpy(bytes, text.data(), text.size());
            return {bytes, text.size()};
        }
        if (textLeft_ < text.size()) {
            textNext_ = textBlocks_.emplace_back(new char[kTextBlock]).get();
            textLeft_ = kTextBlock;
        }
        std::memcpy(textNext_, text.data(), text.size());
        const std::string_view kept(textNext_, text.size());
        textNext_ += text.size();
        textLeft_ -= text.size();
        return kept;
    }

    // Room for `width` values in a row; commit() then says how many the row took.
    CsvValue* rowSpace(std::size_t width) {
        if (valuesLeft_ < width) {
            const std::size_t count = std::max(width, kValuesPerBlock);
            valueBlocks_.emplace_back(new Slot[count]);
            valuesNext_ = reinterpret_cast<CsvValue*>(valueBlocks_.back().get());
            valuesLeft_ = count;
        }
        return valuesNext_;
    }
    void commit(std::size_t used) {
        valuesNext_ += used;
        valuesLeft_ -= used;
    }

private:
    // Small enough that the allocator serves the blocks from its heap rather than mapping pages for each.
    static constexpr std::size_t kTextBlock = std::size_t{1} << 16;
    static constexpr std::size_t kValuesPerBlock = 4096;
    struct Slot {
        alignas(CsvValue) unsigned char bytes[sizeof(CsvValue)];
    };

    std::vector<std::unique_ptr<char[]>> textBlocks_;
    char* textNext_ = nullptr;
    std::size_t textLeft_ = 0;
    std::vector<std::unique_ptr<Slot[]>> valueBlocks_;
    CsvValue* valuesNext_ = nullptr;
    std::size_t valuesLeft_ = 0;
};

// Distinct column names in the order they first stand, with a sorted index for lookups.
class CsvColumns {
public:
    static constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();

    CsvColumns(std::vector<std::string> names, std::shared_ptr<const CsvStorage> storage)
        : names_(std::move(names)), storage_(std::move(storage)) {
        byName_.resize(names_.size());
        for (std::uint32_t i = 0; i < byName_.size(); ++i) byName_[i] = i;
        std::sort(byName_.begin(), byName_.end(), [&](auto a, auto b) { return names_[a] < names_[b]; });
    }

    std::size_t size() const { return names_.size(); }
    const std::string& name(std::size_t slot) const { return names_[slot]; }

    std::size_t slotOf(std::string_view column) const {
        auto it = std::lower_bound(byName_.begin(), byName_.end(), column,
                                   [&](std::uint32_t slot, std::string_view c) { return names_[slot] < c; });
        return it != byName_.end() && names_[*it] == column ? *it : npos;
    }

    // The same columns and one more, keeping the storage that the row's values may point into.
    static std::shared_ptr<const CsvColumns> extended(const CsvColumns* base, std::string_view column) {
        std::vector<std::string> names = base ? base->names_ : std::vector<std::string>{};
        names.emplace_back(column);
        return std::make_shared<const CsvColumns>(std::move(names), base ? base->storage_ : nullptr);
    }

private:
    std::vector<std::string> names_;
    std::vector<std::uint32_t> byName_;
    std::shared_ptr<const CsvStorage> storage_;
};

CsvMissingResource::CsvMissingResource(const std::string& resource)
    : std::runtime_error("table not found: " + resource), resource_(resource) {}

namespace {

// The text is scanned 32 bytes at a time into bit masks (bit i for byte i) of the bytes that
// matter; the rest of the reader works on the masks.
struct BlockMasks {
    std::uint32_t breaks, quotes, commas, backslashes;
};
constexpr std::size_t kBlock = 32;

// SARANGBANG_CSV_PORTABLE selects the plain C++ path on x86 too, so that path can be tested.
#if defined(__SSE2__) && !defined(SARANGBANG_CSV_PORTABLE)
inline BlockMasks scanHalf(const char* p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    auto marks = [&](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
    return {static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(marks('\n'), marks('\r')))),
            static_cast<std::uint32_t>(_mm_movemask_epi8(marks('"'))),
            static_cast<std::uint32_t>(_mm_movemask_epi8(marks(','))),
            static_cast<std::uint32_t>(_mm_movemask_epi8(marks('\\')))};
}
#else
// Without vector instructions: 64-bit words, each byte tested with carry-free arithmetic.
using Word = std::uint64_t;

inline Word loadWord(const char* p) {
    Word w;
    std::memcpy(&w, p, 8);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);  // byte 0 lowest
    return w;
}

// Bit i set when byte i of w equals c.
inline std::uint32_t wordMarks(Word w, char c) {
    constexpr Word low7 = 0x7F7F7F7F7F7F7F7FULL;
    const Word x = w ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
    const Word top = ~(((x & low7) + low7) | x | low7);  // top bit of each equal byte
    return static_cast<std::uint32_t>(((top >> 7) * 0x0102040810204080ULL) >> 56);
}

inline BlockMasks scanHalf(const char* p) {
    const Word lo = loadWord(p), hi = loadWord(p + 8);
    auto marks = [&](char c) { return wordMarks(lo, c) | wordMarks(hi, c) << 8; };
    return {marks('\n') | marks('\r'), marks('"'), marks(','), marks('\\')};
}
#endif

inline BlockMasks scanBlock(const char* p, std::size_t available) {
    alignas(16) char last[kBlock];
    if (available < kBlock) {
        // The text's last bytes, padded with zeros, which match nothing.
        std::memset(last, 0, sizeof last);
        std::memcpy(last, p, available);
        p = last;
    }
    const BlockMasks lo = scanHalf(p), hi = scanHalf(p + kBlock / 2);
    return {lo.breaks | hi.breaks << 16, lo.quotes | hi.quotes << 16, lo.commas | hi.commas << 16,
            lo.backslashes | hi.backslashes << 16};
}

// Bit i becomes the parity of bits 0..i.
inline std::uint32_t prefixParity(std::uint32_t bits) {
    bits ^= bits << 1;
    bits ^= bits << 2;
    bits ^= bits << 4;
    bits ^= bits << 8;
    bits ^= bits << 16;
    return bits;
}

inline unsigned parity(std::uint32_t bits) {
    bits ^= bits >> 16;
    bits ^= bits >> 8;
    bits ^= bits >> 4;
    bits ^= bits >> 2;
    bits ^= bits >> 1;
    return bits & 1U;
}

// One line, with the quote and comma masks of its blocks (bits past its end cleared).
struct Line {
    std::string_view text;
    std::vector<BlockMasks>* blocks;
    unsigned quoteParity;
    bool backslash;
};

// Lines end at CR LF, LF CR, LF or CR, tried in that order at each position; a break at the
// very end leaves one more, empty line.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    bool more() const { return more_; }

    // The line stays valid until the next call.
    Line next() {
        const char* const begin = text_.data() + pos_;
        const char* const end = text_.data() + text_.size();
        const char* p = begin;
        std::uint32_t quotes = 0, backslashes = 0;
        blocks_.clear();
        for (;;) {
            const auto left = static_cast<std::size_t>(end - p);
            BlockMasks m = scanBlock(p, left);
            if (m.breaks) {
                const unsigned at = static_cast<unsigned>(std::countr_zero(m.breaks));
                const std::uint32_t before = (std::uint32_t{1} << at) - 1;
                m.quotes &= before;
                m.commas &= before;
                m.backslashes &= before;
                p += at;
            } else {
                p = left <= kBlock ? end : p + kBlock;
            }
            quotes ^= m.quotes;
            backslashes |= m.backslashes;
            blocks_.push_back(m);
            if (m.breaks || p == end) break;
        }
        const Line line{std::string_view(begin, static_cast<std::size_t>(p - begin)), &blocks_, parity(quotes),
                        backslashes != 0};
        if (p == end) {
            more_ = false;
        } else {
            const char second = *p == '\r' ? '\n' : '\r';
            p += p + 1 != end && p[1] == second ? 2 : 1;
            pos_ = static_cast<std::size_t>(p - text_.data());
        }
        return line;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool more_ = true;
    std::vector<BlockMasks> blocks_;
};

// Writes the commas that split the line, up to `most` of them, to cuts; returns how many.
// A comma splits only when an even number of quotes follows it on the line, that is when the
// quotes before it have the parity of all the line's quotes, which the masks tell at once.
std::size_t findCuts(const Line& line, std::size_t most, const char** cuts) {
    std::size_t found = 0;
    const std::uint32_t wanted = line.quoteParity ? ~std::uint32_t{0} : 0;
    std::uint32_t carry = 0;  // all ones when the quotes before this block are odd
    const char* base = line.text.data();
    for (const BlockMasks& m : *line.blocks) {
        const std::uint32_t quotesSoFar = prefixParity(m.quotes) ^ carry;
        carry = quotesSoFar >> 31 ? ~std::uint32_t{0} : 0;
        for (std::uint32_t splits = m.commas & ~(quotesSoFar ^ wanted); splits; splits &= splits - 1) {
            if (found == most) return found;
            cuts[found++] = base + std::countr_zero(splits);
        }
        base += kBlock;
    }
    return found;
}

// All leading quotes, then all trailing ones.
inline std::string_view trimQuotes(std::string_view raw) {
    std::size_t first = 0, last = raw.size();
    while (first < last && raw[first] == '"') ++first;
    while (last > first && raw[last - 1] == '"') --last;
    return raw.substr(first, last - first);
}

std::string_view withoutBackslashes(std::string_view text, std::string& scratch) {
    scratch.clear();
    for (char c : text)
        if (c != '\\') scratch.push_back(c);
    return scratch;
}

}  // namespace

CsvTable CSVReader::Parse(std::string_view text) {
    // Windows editors save tables with a byte-order mark, which would otherwise join the first column's name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    CsvTable table;
    LineCursor lines(text);
    const Line headerLine = lines.next();
    if (!lines.more()) return table;

    // Header cells stand as written; a repeated name shares the slot of its first appearance.
    std::vector<const char*> cuts(headerLine.text.size() + 1);
    cuts.resize(findCuts(headerLine, cuts.size(), cuts.data()));
    std::vector<std::string> names;
    std::vector<std::uint32_t> slotOfCell;
    {
        std::unordered_map<std::string_view, std::uint32_t> seen;
        const char* start = headerLine.text.data();
        for (std::size_t j = 0; j <= cuts.size(); ++j) {
            const char* end = j < cuts.size() ? cuts[j] : headerLine.text.data() + headerLine.text.size();
            const std::string_view name(start, static_cast<std::size_t>(end - start));
            auto [it, added] = seen.try_emplace(name, static_cast<std::uint32_t>(names.size()));
            if (added) names.emplace_back(name);
            slotOfCell.push_back(it->second);
            start = end + 1;
        }
    }
    const std::size_t headerCells = slotOfCell.size();
    const std::size_t width = names.size();
    auto storage = std::make_shared<CsvStorage>();
    auto columns = std::make_shared<const CsvColumns>(std::move(names), storage);

    cuts.assign(headerCells, nullptr);
    std::string scratch;
    const char* const dataStart = text.data() + headerLine.text.size();
    const char* const textEnd = text.data() + text.size();
    while (lines.more()) {
        const Line line = lines.next();
        const char* const lineEnd = line.text.data() + line.text.size();
        // As many cuts as header cells: the last one ends the last cell that counts.
        const std::size_t cutCount = findCuts(line, headerCells, cuts.data());
        if ((cutCount == 0 ? lineEnd : cuts[0]) == line.text.data()) continue;  // empty first cell

        CsvValue* const values = storage->rowSpace(width);
        std::size_t used = 0;
        const std::size_t cells = std::min(headerCells, cutCount + 1);
        const char* start = line.text.data();
        for (std::size_t j = 0; j < cells; ++j) {
            const char* end = j < cutCount ? cuts[j] : lineEnd;
            std::string_view cell = trimQuotes(std::string_view(start, static_cast<std::size_t>(end - start)));
            start = end + 1;
            const bool inText = !(line.backslash && std::memchr(cell.data(), '\\', cell.size()));
            if (!inText) cell = withoutBackslashes(cell, scratch);
            // Slots are numbered in first-appearance order, so a cell either opens the next
            // slot or overwrites an earlier one: the later of two same-named cells wins.
            const std::size_t slot = slotOfCell[j];
            CsvValue& value = slot == used ? *new (values + used++) CsvValue : values[slot];
            if (!value.becomePlainInteger(cell) && (!CsvValue::mayBeNumber(cell) || !value.becomeNumber(cell))) {
                if (cell.size() <= CsvValue::kSmallCapacity) {
                    if (inText && cell.data() + sizeof(CsvValue) <= textEnd) {
                        value.becomeSmallTextReadingAhead(cell);
                    } else {
                        value.becomeSmallText(cell);
                    }
                } else {
                    value.becomeBorrowed(storage->keep(cell));
                }
            }
        }
        storage->commit(used);
        table.emplace_back(CsvRow::ReaderKey(), columns, values, static_cast<std::uint32_t>(used));
        // Once a few rows show the typical line length, allocate the table once for all of them.
        if (table.size() == 64) {
            const auto done = static_cast<std::size_t>(lineEnd - dataStart) + 1;
            const auto left = static_cast<std::size_t>(text.data() + text.size() - lineEnd);
            table.reserve(64 + left * 5 / 4 * 64 / done);
        }
    }
    return table;
}

CsvTable CSVReader::Read(const Resources& resources, const std::string& file) {
    const std::optional<std::string> text = resources.text(file);
    if (!text) throw CsvMissingResource(file);
    return Parse(*text);
}

// A read row's copy shares the table's values; a changed row's copy gets its own.
CsvRow::CsvRow(const CsvRow& other) : columns_(other.columns_), values_(other.values_), count_(other.count_) {
    if (other.owned_) {
        auto copy = std::make_unique<CsvValue[]>(count_);
        for (std::uint32_t i = 0; i < count_; ++i) copy[i] = other.values_[i].shallowCopy();
        values_ = copy.release();
        owned_ = true;
    }
}

CsvRow::CsvRow(CsvRow&& other) noexcept
    : columns_(std::move(other.columns_)),
      values_(std::exchange(other.values_, nullptr)),
      count_(std::exchange(other.count_, 0)),
      owned_(std::exchange(other.owned_, false)) {}

CsvRow& CsvRow::operator=(const CsvRow& other) {
    if (this != &other) *this = CsvRow(other);
    return *this;
}

CsvRow& CsvRow::operator=(CsvRow&& other) noexcept {
    if (this != &other) {
        if (owned_) delete[] values_;
        columns_ = std::move(other.columns_);
        values_ = std::exchange(other.values_, nullptr);
        count_ = std::exchange(other.count_, 0);
        owned_ = std::exchange(other.owned_, false);
    }
    return *this;
}

CsvRow::~CsvRow() {
    if (owned_) delete[] values_;
}

std::size_t CsvRow::slotOf(std::string_view column) const {
    if (!columns_) return CsvColumns::npos;
    const std::size_t slot = columns_->slotOf(column);
    return slot < count_ && !values_[slot].isAbsent() ? slot : CsvColumns::npos;
}

bool CsvRow::has(std::string_view column) const { return slotOf(column) != CsvColumns::npos; }

const CsvValue& CsvRow::at(std::string_view column) const {
    const std::size_t slot = slotOf(column);
    if (slot == CsvColumns::npos) {
        std::string present;
        for (const auto& [name, value] : entries()) present += (present.empty() ? "" : ", ") + name;
        throw CsvMissingColumn("missing column: " + std::string(column) + " (the row has: " + present + ")");
    }
    return values_[slot];
}

void CsvRow::set(std::string_view column, CsvValue value) {
    std::size_t slot = columns_ ? columns_->slotOf(column) : CsvColumns::npos;
    if (slot == CsvColumns::npos) {
        // Rows share their table's columns, so a new column goes to this row's own copy.
        columns_ = CsvColumns::extended(columns_.get(), column);
        slot = columns_->size() - 1;
    }
    if (!owned_ || slot >= count_) {
        const auto count = static_cast<std::uint32_t>(std::max<std::size_t>(count_, slot + 1));
        auto fresh = std::make_unique<CsvValue[]>(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            if (i >= count_) {
                fresh[i] = CsvValue::absent();
            } else if (owned_) {
                fresh[i] = std::move(values_[i]);
            } else {
                fresh[i] = values_[i].shallowCopy();
            }
        }
        if (owned_) delete[] values_;
        values_ = fresh.release();
        count_ = count;
        owned_ = true;
    }
    values_[slot] = std::move(value);
}

std::vector<std::pair<std::string, CsvValue>> CsvRow::entries() const {
    std::vector<std::pair<std::string, CsvValue>> out;
    out.reserve(count_);
    for (std::uint32_t slot = 0; slot < count_; ++slot)
        if (!values_[slot].isAbsent()) out.emplace_back(columns_->name(slot), values_[slot]);
    return out;
}

}  // namespace sb
