#include "support/killable_program.hpp"

#include <csignal>
#include <stdexcept>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace sb::test {

KillableProgram::KillableProgram(const char* binary, const std::filesystem::path& argument) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(binary, binary, argument.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    out_ = fds[0];
}

KillableProgram::~KillableProgram() {
    if (pid_ > 0) kill();
    ::close(out_);
}

void KillableProgram::awaitFirstLine() {
    while (text_.find('\n') == std::string::npos && readSome()) {
    }
}

void KillableProgram::kill() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    while (readSome()) {
    }
}

void KillableProgram::killAtRandom(std::mt19937& random, bool inStartUp) {
    if (!inStartUp) awaitFirstLine();
    const int most = inStartUp ? 20000 : 3000;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, most)(random)));
    kill();
}

long KillableProgram::lastNumberAfter(const std::string& word, long none) const {
    // Each line is written whole, in one write, so the last one is never cut short.
    const auto at = text_.rfind(word + " ");
    return at == std::string::npos ? none : std::stol(text_.substr(at + word.size() + 1));
}

bool KillableProgram::readSome() {
    char buffer[4096];
    const ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n > 0) text_.append(buffer, static_cast<std::size_t>(n));
    return n > 0;
}

}  // namespace sb::test
