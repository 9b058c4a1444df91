#pragma once
#include "services/csv_reader.hpp"

#include <string_view>

namespace sb::test {

// Reads a table the slow, literal way: both split patterns run through PCRE2 exactly as
// written, so the fast reader's own splitting and row building can be checked against it.
// Cell values come from the reader's CsvValue::fromCell, since splitting is what is compared.
// Throws std::runtime_error if PCRE2 itself fails (for example by hitting its match limit).
CsvTable literalRead(std::string_view text);

}  // namespace sb::test
