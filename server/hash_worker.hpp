#pragma once
#include <cstddef>
#include <optional>
#include <span>

namespace sb::accounts {

// The service hashes PINs in worker processes rather than threads: libsodium maps and unmaps
// each hash's 7 MiB block, and within one process those calls serialise on the address-space
// lock, so threads plateau at about 250 hashes/s while processes scale with the cores.
// A worker is this executable started as `sarangbang-accounts hash-worker` with its end of a
// socket pair on this descriptor.
inline constexpr const char* hashWorkerCommand = "hash-worker";
inline constexpr int hashWorkerFd = 3;

// One message either way: a 4-byte length in host order (both ends are one machine), then the body.
// Request: an op, the PIN's length in one byte, the PIN, then the stored hash for a verify.
// Reply: a result, then the new hash for a hash. A worker first sends Ready, once set up.
inline constexpr std::size_t maxHashMessage = 512;
inline constexpr std::size_t maxPinBytes = 255;
enum class HashOp : char { Hash = 'h', Verify = 'v' };
enum class HashResult : char { Ready = 'r', Hashed = 'h', Match = 'y', NoMatch = 'n', Failed = 'f' };

// Sends one message; false when the other end is gone.
bool sendMessage(int fd, std::span<const char> body);
// Reads one message into BUFFER and gives its length; nothing at the end of the stream, on an
// error, for a message longer than BUFFER, or when no byte comes for TIMEOUT_MS (-1: no limit).
std::optional<std::size_t> readMessage(int fd, std::span<char> buffer, int timeoutMs);

// The worker's loop: answers requests on FD until the service closes its end. Exit status.
int runHashWorker(int fd);

}  // namespace sb::accounts
