#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace sb::test {

// A whole table text and the rows it must read as, each row written as describe() writes it.
struct CsvEdgeCase {
    std::string name;
    std::string text;
    std::vector<std::string> rows;
};

// The tricky tables: number cells, quoting, backslashes, line breaks, short and long lines,
// header oddities. Shared by the reader's tests and the comparison with the literal reading.
const std::vector<CsvEdgeCase>& csvEdgeCases();

// Test output names the case instead of dumping its bytes.
inline void PrintTo(const CsvEdgeCase& c, std::ostream* os) { *os << c.name; }

}  // namespace sb::test
