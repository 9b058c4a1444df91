#pragma once
#include "services/resource_check.hpp"

namespace sb {

// "reqdata" as the reading popup reads it: topics 1 and 2, each titled in its first row, and
// every block's shown cells a text that does not read as a number.
void checkReadingTable(ResourceCheck& check);

// The cells a reading block of KIND (1 to 4) shows in ROW are words, not empty and not numbers.
void checkShownBlockCells(TableCheck& table, std::size_t row, int kind);

}  // namespace sb
