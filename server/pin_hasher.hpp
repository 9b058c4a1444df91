#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace sb::accounts {

// Argon2id through libsodium at OWASP's lowest recommended cost (19 MiB, 2 passes): about
// 20 ms of one core, so fifty sign-ins at once stay quick while a stolen table stays slow to try.
inline constexpr unsigned long long pinHashOpsLimit = 2;
inline constexpr std::size_t pinHashMemLimit = 19u * 1024u * 1024u;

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
};

}  // namespace sb::accounts
