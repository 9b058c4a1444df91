// The records survive the app being killed right after a round's end, again and again: each
// kill loses at most the round being written, and the file never fails SQLite's integrity check.
#include "support/kept_rounds.hpp"
#include "support/killable_program.hpp"
#include "support/test_paths.hpp"

#include <gtest/gtest.h>
#include <iostream>
#include <random>

#ifndef ROUND_RECORDER_BINARY
#define ROUND_RECORDER_BINARY "round_recorder"
#endif

namespace sb {
namespace {

namespace fs = std::filesystem;

TEST(RecordsKill, EachKillLosesAtMostTheRoundBeingWrittenAndTheFileStaysSound) {
    const fs::path dir = test::freshTempDir("records-kill");
    const fs::path file = dir / "records.sqlite";
    // A fixed seed, so a failing moment can be found again.
    std::mt19937 random(20261224);
    long kept = 0;
    int kills = 0, midRound = 0;
    for (; kills < 220; ++kills) {
        test::KillableProgram recorder(ROUND_RECORDER_BINARY, dir);
        // One kill in four falls in start-up, while the file is being opened and checked.
        recorder.killAtRandom(random, kills % 4 == 0);
        const long started = recorder.lastNumberAfter("start", -1);
        if (started >= 0) ASSERT_EQ(started, kept) << "kill " << kills << ": a start found rounds missing";
        const long committed = recorder.lastNumberAfter("recorded", kept);
        // Killed before the very first start had made the file: nothing to check yet.
        if (!fs::exists(file) && committed == 0) continue;
        ASSERT_EQ(test::integrityCheck(file), "ok") << "kill " << kills;
        const auto rounds = static_cast<long>(test::keptRounds(file).size());
        ASSERT_GE(rounds, committed) << "kill " << kills << ": a committed round was lost";
        ASSERT_LE(rounds, committed + 1) << "kill " << kills;
        midRound += rounds == committed + 1;
        kept = rounds;
    }
    // No start ever found the records or the preferences damaged (a kill while either was first
    // made included).
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << e.path();
    std::cout << "records kill loop: " << kills << " kills, " << midRound << " while a round was being committed, "
              << kept << " rounds kept\n";
}

}  // namespace
}  // namespace sb
