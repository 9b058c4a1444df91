#include "platform/child_process.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sb {
namespace {

// Starts ARGS with ACTIONS applied in the child; 0 when it could not be started.
pid_t spawn(const std::vector<std::string>& args, const posix_spawn_file_actions_t* actions) {
    if (args.empty()) return 0;
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return 0;
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int runAndWait(const std::vector<std::string>& args) {
    const pid_t pid = spawn(args, nullptr);
    return pid ? waitFor(pid) : -1;
}

std::optional<std::string> runAndRead(const std::vector<std::string>& args, std::size_t limit) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    const pid_t pid = spawn(args, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string out;
    if (pid) {
        // Read to the end even past the limit, so a talkative child never blocks on a full pipe.
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            out.append(buffer, static_cast<std::size_t>(std::min<std::size_t>(n, limit - std::min(limit, out.size()))));
        }
    }
    ::close(pipeEnds[0]);
    if (!pid || waitFor(pid) != 0) return std::nullopt;
    return out;
}

}  // namespace sb
