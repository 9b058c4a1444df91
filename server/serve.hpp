#pragma once
#include "server/command_line.hpp"

namespace sb::accounts {

// Runs the HTTPS service until SIGTERM or SIGINT; 0 after a clean stop, 1 when it cannot start.
int runServe(const ServeOptions& options);

}  // namespace sb::accounts
