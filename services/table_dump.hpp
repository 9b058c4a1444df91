#pragma once
#include "platform/resources.hpp"

#include <ostream>
#include <string>

namespace sb {

// `sarangbang table NAME|FILE.csv`: prints a table as the games read it, one JSON object per
// row and line, columns in header order, values tagged with their kind ("int:1", "real:1.5",
// "text:하늘"). A name is a shipped table; an argument ending in ".csv" is a file on disk.
// Returns 0, or 2 after a message on err when there is no such table.
int runTableCommand(const std::string& arg, std::ostream& out, std::ostream& err, const Resources& resources);

}  // namespace sb
