#pragma once
#include <cstddef>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace sb::accounts {

// Argon2id through libsodium at one of OWASP's equivalent minimum settings: 7 MiB and 5 passes
// (the same tier as 19 MiB and 2 passes). Measured here, the smaller block is about 2.4 times
// faster under fifty concurrent sign-ins, since each hash maps and faults in fresh memory and
// argon2 is bound by memory traffic; one hash takes about 12 ms of one core.
inline constexpr unsigned long long pinHashOpsLimit = 5;
inline constexpr std::size_t pinHashMemLimit = 7u * 1024u * 1024u;
// Hashes computed at once; the rest wait their turn. Memory traffic, not cores, is the limit:
// on a 15-core host four at a time gave the most hashes per second (about 280/s, against 230/s
// with fifty at once), and the cap also bounds the memory that a burst of requests can take.
inline constexpr std::ptrdiff_t concurrentPinHashes = 4;

class PinHasher {
public:
    // Initialises libsodium and makes the stand-in hash that unknown identifiers are checked against.
    PinHasher();

    std::string hash(std::string_view pin) const;
    bool verify(const std::string& storedHash, std::string_view pin) const;

    // A hash of a random PIN, so refusing an unknown identifier costs what a wrong PIN costs.
    const std::string& standInHash() const { return standIn_; }

private:
    std::string standIn_;
    // Turns are handed out first come, first served, so no request waits behind later ones.
    class Turns {
    public:
        void take();
        void give();

    private:
        std::mutex mutex_;
        std::condition_variable changed_;
        std::uint64_t issued_ = 0, finished_ = 0;
    };
    mutable Turns turns_;
};

}  // namespace sb::accounts
