#pragma once
#include "services/round_record.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace sb::test {

// One row of the records file's rounds, read straight from the file as another program would.
struct KeptRound {
    std::string game;
    int level = 0, score = 0, right = 0, wrong = 0;
    double seconds = 0;
    std::string playedAt, pace, outcome;
};
std::vector<KeptRound> keptRounds(const std::filesystem::path& file);
// How many self-check results the file holds.
int keptSelfChecks(const std::filesystem::path& file);
// What "PRAGMA integrity_check" says of the file.
std::string integrityCheck(const std::filesystem::path& file);

}  // namespace sb::test
