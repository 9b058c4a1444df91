#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace sb::accounts {

// Counts failed requests per client address in memory. More than MAX_FAILURES within WINDOW
// seconds blocks the address for WINDOW seconds. Successes are never counted, so many people
// behind one address who sign in properly are never blocked.
class AddressLimiter {
public:
    AddressLimiter(int maxFailures, std::int64_t windowSeconds)
        : maxFailures_(maxFailures), window_(windowSeconds) {}

    // Seconds the address stays blocked, 0 when it may send requests.
    std::int64_t blockedFor(const std::string& address, std::int64_t now);
    void recordFailure(const std::string& address, std::int64_t now);

private:
    struct Entry {
        std::deque<std::int64_t> failures;
        std::int64_t blockedUntil = 0;
    };
    void forgetOld(std::int64_t now);

    int maxFailures_;
    std::int64_t window_;
    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
    std::int64_t lastSweep_ = 0;
};

}  // namespace sb::accounts
