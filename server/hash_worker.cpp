#include "server/hash_worker.hpp"

#include "server/pin_hasher.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sodium.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/socket.h>

namespace sb::accounts {
namespace {

bool sendAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t n = ::send(fd, data, length, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, char* data, std::size_t length, int timeoutMs) {
    while (length > 0) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t n = ::recv(fd, data, length, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

// The reply to one request, written into REPLY; its length.
std::size_t answer(std::span<const char> request, std::span<char> reply) {
    reply[0] = static_cast<char>(HashResult::Failed);
    if (request.size() < 2) return 1;
    const auto op = static_cast<HashOp>(request[0]);
    const auto pinLength = static_cast<unsigned char>(request[1]);
    if (request.size() < 2u + pinLength) return 1;
    const std::string_view pin(request.data() + 2, pinLength);
    const std::string_view stored(request.data() + 2 + pinLength, request.size() - 2 - pinLength);
    try {
        if (op == HashOp::Hash) {
            const std::string hash = hashPinHere(pin);
            if (1 + hash.size() > reply.size()) return 1;
            reply[0] = static_cast<char>(HashResult::Hashed);
            std::memcpy(reply.data() + 1, hash.data(), hash.size());
            return 1 + hash.size();
        }
        if (op == HashOp::Verify) {
            reply[0] = static_cast<char>(pinMatchesHere(std::string(stored), pin) ? HashResult::Match : HashResult::NoMatch);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hash-worker: %s\n", e.what());
    }
    return 1;
}

}  // namespace

bool sendMessage(int fd, std::span<const char> body) {
    const auto length = static_cast<std::uint32_t>(body.size());
    char header[sizeof length];
    std::memcpy(header, &length, sizeof length);
    return sendAll(fd, header, sizeof header) && sendAll(fd, body.data(), body.size());
}

std::optional<std::size_t> readMessage(int fd, std::span<char> buffer, int timeoutMs) {
    std::uint32_t length = 0;
    char header[sizeof length];
    if (!readAll(fd, header, sizeof header, timeoutMs)) return std::nullopt;
    std::memcpy(&length, header, sizeof length);
    if (length > buffer.size() || !readAll(fd, buffer.data(), length, timeoutMs)) return std::nullopt;
    return length;
}

int runHashWorker(int fd) {
    if (::fcntl(fd, F_GETFD) < 0) {
        std::fprintf(stderr, "sarangbang-accounts: hash-worker is started by the service itself\n");
        return 2;
    }
    // The service alone decides when its workers end, by closing its end of the socket: a Ctrl-C
    // or a stop signal sent to the whole group must not fail the requests it is still answering.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    // Should the service be killed outright. Had it died before this line, its end of the socket
    // is already closed and the first read below ends the loop instead.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (sodium_init() < 0) return 1;
    const char ready = static_cast<char>(HashResult::Ready);
    if (!sendMessage(fd, {&ready, 1})) return 1;

    std::array<char, maxHashMessage> request{}, reply{};
    while (const auto length = readMessage(fd, request, -1)) {
        const std::size_t replyLength = answer({request.data(), *length}, reply);
        sodium_memzero(request.data(), request.size());
        if (!sendMessage(fd, {reply.data(), replyLength})) break;
    }
    sodium_memzero(request.data(), request.size());
    return 0;
}

}  // namespace sb::accounts
