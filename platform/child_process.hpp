#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sb {

// Runs ARGS (the program first, found on PATH) as a child, without a shell, and waits for it.
// Returns its exit status, or -1 when it could not be started or did not end normally.
int runAndWait(const std::vector<std::string>& args);

// The same, returning what the child wrote to its standard output (at most LIMIT bytes of it);
// nothing when it could not be started or did not exit with status 0.
std::optional<std::string> runAndRead(const std::vector<std::string>& args, std::size_t limit = 64 * 1024);

}  // namespace sb
