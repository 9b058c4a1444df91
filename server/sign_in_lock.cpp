#include "server/sign_in_lock.hpp"

#include <algorithm>

namespace sb::accounts {

FailureState afterFailure(const FailureState& before, std::int64_t now) {
    const bool forgotten = before.failures > 0 && now - before.lastFailureAt >= forgetFailuresAfterSeconds;
    FailureState after;
    after.failures = (forgotten ? 0 : before.failures) + 1;
    after.lastFailureAt = now;
    if (after.failures >= failuresBeforeLock) {
        // Past seven doublings the cap holds, so the shift never grows.
        const int doublings = std::min(after.failures - failuresBeforeLock, 7);
        after.lockedUntil = now + std::min(firstLockSeconds << doublings, longestLockSeconds);
    }
    return after;
}

}  // namespace sb::accounts
