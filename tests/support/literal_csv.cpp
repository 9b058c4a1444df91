#define PCRE2_CODE_UNIT_WIDTH 8
#include "support/literal_csv.hpp"

#include <map>
#include <memory>
#include <pcre2.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace sb::test {

namespace {

constexpr char kLineSplit[] = R"re(\r\n|\n\r|\n|\r)re";
constexpr char kCommaSplit[] = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
static_assert(sizeof kLineSplit - 1 == 15 && sizeof kCommaSplit - 1 == 32);

// Byte mode, not UTF mode: [^"] then matches any byte but the quote, which on valid UTF-8
// is the same as any character but the quote, and malformed input cannot make PCRE2 refuse.
class Pattern {
public:
    explicit Pattern(const char* pattern) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, 0, &error, &offset,
                              nullptr);
        if (!code_) throw std::runtime_error(std::string("pattern does not compile: ") + pattern);
        match_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    }
    ~Pattern() {
        pcre2_match_data_free(match_);
        pcre2_code_free(code_);
    }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    // A regular-expression split: the pieces between matches, empty ones included.
    std::vector<std::string_view> split(std::string_view text) const {
        std::vector<std::string_view> pieces;
        const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
        std::size_t pieceStart = 0, searchFrom = 0;
        for (;;) {
            const int rc = pcre2_match(code_, subject, text.size(), searchFrom, 0, match_, nullptr);
            if (rc == PCRE2_ERROR_NOMATCH) break;
            if (rc < 0) {
                PCRE2_UCHAR message[256];
                pcre2_get_error_message(rc, message, sizeof message);
                throw std::runtime_error(std::string("pcre2_match failed: ") + reinterpret_cast<char*>(message));
            }
            const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match_);
            if (ovector[0] == ovector[1]) throw std::runtime_error("split pattern matched the empty text");
            pieces.push_back(text.substr(pieceStart, ovector[0] - pieceStart));
            pieceStart = searchFrom = ovector[1];
        }
        pieces.push_back(text.substr(pieceStart));
        return pieces;
    }

private:
    pcre2_code* code_ = nullptr;
    pcre2_match_data* match_ = nullptr;
};

std::string clean(std::string_view raw) {
    std::string cell(raw);
    cell.erase(0, cell.find_first_not_of('"'));
    cell.erase(cell.find_last_not_of('"') + 1);
    std::erase(cell, '\\');
    return cell;
}

}  // namespace

CsvTable literalRead(std::string_view text) {
    static const Pattern lineSplit(kLineSplit);
    static const Pattern commaSplit(kCommaSplit);

    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::vector<std::string_view> lines = lineSplit.split(text);
    CsvTable table;
    if (lines.size() < 2) return table;
    const std::vector<std::string_view> header = commaSplit.split(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = commaSplit.split(lines[i]);
        if (cells.empty() || cells[0].empty()) continue;
        CsvRow row;
        for (std::size_t j = 0; j < header.size() && j < cells.size(); ++j)
            row.set(header[j], CsvValue::fromCell(clean(cells[j])));
        table.push_back(std::move(row));
    }
    return table;
}

}  // namespace sb::test
