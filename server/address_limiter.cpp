#include "server/address_limiter.hpp"

namespace sb::accounts {

std::int64_t AddressLimiter::blockedFor(const std::string& address, std::int64_t now) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(address);
    if (found == entries_.end() || found->second.blockedUntil <= now) return 0;
    return found->second.blockedUntil - now;
}

void AddressLimiter::recordFailure(const std::string& address, std::int64_t now) {
    std::lock_guard lock(mutex_);
    forgetOld(now);
    Entry& entry = entries_[address];
    while (!entry.failures.empty() && entry.failures.front() <= now - window_) entry.failures.pop_front();
    entry.failures.push_back(now);
    if (static_cast<int>(entry.failures.size()) > maxFailures_) {
        entry.blockedUntil = now + window_;
        entry.failures.clear();
    }
}

// Drops addresses with nothing left to remember, at most once a window, so memory stays bounded.
void AddressLimiter::forgetOld(std::int64_t now) {
    if (now - lastSweep_ < window_) return;
    lastSweep_ = now;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const bool stale = it->second.blockedUntil <= now &&
                           (it->second.failures.empty() || it->second.failures.back() <= now - window_);
        it = stale ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace sb::accounts
