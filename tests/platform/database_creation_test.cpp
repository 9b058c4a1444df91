#include "platform/database_creation.hpp"
#include "platform/preferences.hpp"
#include "records/record_book.hpp"
#include "support/faulty_vfs.hpp"
#include "support/kept_rounds.hpp"
#include "support/test_paths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace sb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema = "CREATE TABLE notes (text TEXT)";

bool leftovers(const fs::path& file) {
    return fs::exists(creationName(file)) || fs::exists(creationName(file).string() + "-journal");
}

// A full disk at each write of a creation in turn: no FILE is left (an empty one would read as
// damage), nor anything beside it, and the next creation makes it whole.
TEST(DatabaseCreation, AWriteFailingAtAnyPointLeavesNoFileAndTheNextCreationMakesItWhole) {
    test::FaultyVfs& vfs = test::FaultyVfs::install();
    const fs::path probe = test::freshTempDir("creation-probe") / "store.sqlite";
    vfs.reset(0);
    ASSERT_EQ(createDatabaseIfMissing(probe, kSchema, test::FaultyVfs::kName), "");
    const long points = vfs.writes;
    ASSERT_GT(points, 1);
    for (long failAt = 1; failAt <= points; ++failAt) {
        const fs::path file = test::freshTempDir("creation-fault") / "store.sqlite";
        vfs.reset(failAt);
        EXPECT_NE(createDatabaseIfMissing(file, kSchema, test::FaultyVfs::kName), "") << "write " << failAt;
        vfs.reset(0);
        EXPECT_FALSE(fs::exists(file)) << "write " << failAt;
        EXPECT_FALSE(leftovers(file)) << "write " << failAt;
        ASSERT_EQ(createDatabaseIfMissing(file, kSchema), "");
        EXPECT_EQ(test::integrityCheck(file), "ok");
        EXPECT_GT(fs::file_size(file), 0u) << "the schema is in the file itself, not in a journal beside it";
    }
}

TEST(DatabaseCreation, AFileAlreadyThereIsLeftAsItIs) {
    const fs::path file = test::freshTempDir("creation-there") / "store.sqlite";
    std::ofstream(file) << "not a database";
    EXPECT_EQ(createDatabaseIfMissing(file, kSchema), "");
    EXPECT_EQ(test::fileText(file), "not a database");
    EXPECT_EQ(createDatabaseIfMissing(":memory:", kSchema), "");
    EXPECT_FALSE(fs::exists(":memory:"));
}

// What a kill in the middle of a creation leaves (an empty file under the temporary name and its
// journal) is cleared away when either store begins, and the store is made whole.
struct Store {
    const char* name;
    // Opens the store at the path, adds one value, and says how many it holds.
    std::function<int(const fs::path&)> addOne;
};

void PrintTo(const Store& s, std::ostream* os) { *os << s.name; }

class CutCreation : public ::testing::TestWithParam<Store> {};

TEST_P(CutCreation, IsClearedAwayAndTheStoreBegunWhole) {
    const fs::path file = test::freshTempDir("creation-cut") / "store.sqlite";
    std::ofstream(creationName(file)).flush();
    std::ofstream(creationName(file).string() + "-journal") << std::string(600, 'j');
    EXPECT_EQ(GetParam().addOne(file), 1);
    EXPECT_FALSE(leftovers(file));
    EXPECT_EQ(test::integrityCheck(file), "ok");
    EXPECT_EQ(GetParam().addOne(file), 2) << "the store began is the one kept";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, CutCreation,
    ::testing::Values(Store{"Preferences",
                            [](const fs::path& file) {
                                SqlitePreferenceStore store(file);
                                store.setInt("Rounds", store.getInt("Rounds") + 1);
                                return store.getInt("Rounds");
                            }},
                      Store{"Records",
                            [](const fs::path& file) {
                                RecordBook book(file);
                                RoundRecord round;
                                round.game = "QuizAntonym";
                                book.addRound(round);
                                return book.roundCounts("0001-01-01", "9998-12-31")["QuizAntonym"];
                            }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sb
