#pragma once
#include <filesystem>
#include <random>
#include <string>
#include <sys/types.h>

namespace sb::test {

// A program started with one argument, its standard output read through a pipe, that a test
// kills (SIGKILL) at the moment it chooses.
class KillableProgram {
public:
    KillableProgram(const char* binary, const std::filesystem::path& argument);
    ~KillableProgram();
    KillableProgram(const KillableProgram&) = delete;
    KillableProgram& operator=(const KillableProgram&) = delete;

    // Kills it, waits for it, and reads what it printed before it died.
    void kill();
    // Kills it at a moment drawn from RANDOM: within its first 20 ms when IN_START_UP, else
    // within 3 ms of its first line.
    void killAtRandom(std::mt19937& random, bool inStartUp);
    // Everything it printed so far.
    const std::string& output() const { return text_; }
    // The number after the last "WORD " it printed; NONE when it never printed one.
    long lastNumberAfter(const std::string& word, long none = 0) const;

private:
    // Reads until the program has printed a whole line (or ended).
    void awaitFirstLine();
    bool readSome();
    pid_t pid_ = -1;
    int out_ = -1;
    std::string text_;
};

}  // namespace sb::test
