#pragma once
#include "server/command_line.hpp"

#include <iosfwd>

namespace sb::accounts {

// Reads the new PIN twice from IN (one per line), stores its hash and unlocks the identifier.
// Prompts go to ERR only when IN is a terminal, whose echo is turned off meanwhile. 0 when the
// PIN was replaced, 1 for an unknown identifier or a PIN that breaks the rule.
int runResetPin(const ResetPinOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
                bool interactive);

}  // namespace sb::accounts
