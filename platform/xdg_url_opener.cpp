#include "platform/xdg_url_opener.hpp"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace sb {

void XdgUrlOpener::open(const std::string& url) {
    // The child is not waited for; letting the system reap it keeps no zombie behind.
    std::signal(SIGCHLD, SIG_IGN);
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        log_.line("could not start xdg-open for " + url);
}

}  // namespace sb
