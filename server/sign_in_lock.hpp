#pragma once
#include <cstdint>

namespace sb::accounts {

// The failed sign-ins counted for one identifier (known or not, so replies reveal nothing).
struct FailureState {
    int failures = 0;
    std::int64_t lastFailureAt = 0;  // Unix seconds
    std::int64_t lockedUntil = 0;    // Unix seconds; no lock when in the past
};

inline constexpr int failuresBeforeLock = 5;
inline constexpr std::int64_t firstLockSeconds = 60;
inline constexpr std::int64_t longestLockSeconds = 3600;
// A count left alone this long starts again, so old slips do not add up over months.
inline constexpr std::int64_t forgetFailuresAfterSeconds = 24 * 3600;

// The state after one more failure at NOW: from the fifth failure on the identifier is locked,
// for a minute at first, twice as long with each further failure, at most an hour.
FailureState afterFailure(const FailureState& before, std::int64_t now);

}  // namespace sb::accounts
