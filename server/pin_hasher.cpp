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

std::string PinHasher::hash(std::string_view pin) const {
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, pin.data(), pin.size(), pinHashOpsLimit, pinHashMemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a PIN");
    return out;
}

bool PinHasher::verify(const std::string& storedHash, std::string_view pin) const {
    return crypto_pwhash_str_verify(storedHash.c_str(), pin.data(), pin.size()) == 0;
}

}  // namespace sb::accounts
