#include "server/pin_hasher.hpp"

#include <sodium.h>
#include <stdexcept>

namespace sb::accounts {

PinHasher::PinHasher() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    char pin[7];
    for (int i = 0; i < 6; ++i) pin[i] = static_cast<char>('0' + randombytes_uniform(10));
    pin[6] = '\0';
    standIn_ = hash(pin);
    sodium_memzero(pin, sizeof pin);
}

namespace {

// Holds one hashing turn for a scope.
template <class Turns>
class Turn {
public:
    explicit Turn(Turns& turns) : turns_(turns) { turns_.take(); }
    ~Turn() { turns_.give(); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

private:
    Turns& turns_;
};

}  // namespace

// Ticket N may start once fewer than the allowed number of earlier tickets are unfinished.
void PinHasher::Turns::take() {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = issued_++;
    changed_.wait(lock, [&] { return ticket < finished_ + concurrentPinHashes; });
}

void PinHasher::Turns::give() {
    {
        std::lock_guard lock(mutex_);
        ++finished_;
    }
    changed_.notify_all();
}

std::string PinHasher::hash(std::string_view pin) const {
    const Turn turn(turns_);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, pin.data(), pin.size(), pinHashOpsLimit, pinHashMemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a PIN");
    return out;
}

bool PinHasher::verify(const std::string& storedHash, std::string_view pin) const {
    const Turn turn(turns_);
    return crypto_pwhash_str_verify(storedHash.c_str(), pin.data(), pin.size()) == 0;
}

}  // namespace sb::accounts
