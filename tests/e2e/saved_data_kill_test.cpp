// The saved game record survives the writer being killed at any moment: the file always holds
// either the record it held before or the one being written.
#include "services/saved_data/game_data.hpp"
#include "support/killable_program.hpp"
#include "support/test_paths.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

#ifndef GAME_DATA_WRITER_BINARY
#define GAME_DATA_WRITER_BINARY "game_data_writer"
#endif

namespace sb {
namespace {

namespace fs = std::filesystem;

// The record the writer holds before its Nth write.
GameData pattern(unsigned long n) { return {(n & 1) != 0, (n & 2) != 0, (n & 4) != 0, (n & 8) != 0}; }

TEST(SavedDataKill, TheRecordAlwaysParsesAsTheOldOrTheNewOneWhateverMomentTheWriterDies) {
    const fs::path dir = test::freshTempDir("saved-data-kill");
    const fs::path file = fs::absolute(dir) / "filesMarovelData.json";
    GameData before{true, false, true, false};
    std::ofstream(file) << toJson(before);
    // A fixed seed, so a failing moment can be found again.
    std::mt19937 random(20261224);
    int duringWrites = 0;
    for (int kill = 0; kill < 200; ++kill) {
        test::KillableProgram writer(GAME_DATA_WRITER_BINARY, dir);
        // One kill in four falls in start-up, where the loaded record is written back.
        writer.killAtRandom(random, kill % 4 == 0);
        const auto begun = static_cast<unsigned long>(writer.lastNumberAfter("writing"));
        duringWrites += begun > 0;
        const std::string text = test::fileText(file);
        std::string why;
        const auto record = gameDataFromJson(text, why);
        ASSERT_TRUE(record) << "kill " << kill << ": " << why << " in " << text;
        EXPECT_EQ(text, toJson(*record)) << "kill " << kill;
        const GameData older = begun <= 1 ? before : pattern(begun - 1);
        const bool oldOrNew = *record == older || (begun > 0 && *record == pattern(begun));
        ASSERT_TRUE(oldOrNew) << "kill " << kill << " after write " << begun << " began: " << text;
        before = *record;
    }
    // No start ever found the record unreadable.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_NE(e.path().filename().string().rfind("filesMarovelData.json.damaged-", 0), 0u) << e.path();
    std::cout << "kill loop: 200 kills, " << duringWrites << " while the record was being rewritten\n";
}

}  // namespace
}  // namespace sb
