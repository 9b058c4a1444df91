#pragma once
#include "services/csv_reader.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace sb::test {

// "int:1", "real:1.5" or "text:하늘": a value's kind and text form in one comparable string.
std::string describe(const CsvValue& value);
// "Lv=int:1|Q=text:하늘": a row's entries in order.
std::string describe(const CsvRow& row);
std::vector<std::string> describe(const CsvTable& table);
// The text with control characters, quotes and backslashes written as C escapes.
std::string escaped(std::string_view text);

}  // namespace sb::test
