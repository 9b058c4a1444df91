#include "support/csv_describe.hpp"

#include <cstdio>

namespace sb::test {

std::string describe(const CsvValue& value) { return taggedText(value); }

std::string describe(const CsvRow& row) {
    std::string out;
    for (const auto& [column, value] : row.entries()) {
        if (!out.empty()) out += '|';
        out += column + '=' + describe(value);
    }
    return out;
}

std::vector<std::string> describe(const CsvTable& table) {
    std::vector<std::string> rows;
    for (const CsvRow& row : table) rows.push_back(describe(row));
    return rows;
}

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
                    out += hex;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

}  // namespace sb::test
