#include "platform/database_creation.hpp"
#include "platform/preference_opening.hpp"
#include "support/faulty_vfs.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sqlite3.h>
#include <thread>

namespace sb {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;

// A store of many best scores, flushed into its main file, so damage to the file's second half
// leaves the first pages readable.
void writeScores(const fs::path& file, int count) {
    SqlitePreferenceStore store(file);
    std::vector<PreferenceRow> rows;
    for (int i = 0; i < count; ++i) rows.push_back({"Score" + std::to_string(i), i, std::nullopt});
    store.restore(rows);
}

std::vector<fs::path> damagedCopies(const fs::path& file) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(file.parent_path()))
        if (e.path().filename().string().rfind(file.filename().string() + ".damaged-", 0) == 0 &&
            e.path().string().find("-wal") == std::string::npos && e.path().string().find("-shm") == std::string::npos)
            out.push_back(e.path());
    return out;
}

struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& file);
    bool someRecovered;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedStore : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStore, TheAppStartsOnAFreshStoreWithWhatCouldBeReadAndTheDamagedFileKept) {
    const DamageCase& c = GetParam();
    const fs::path file = test::freshTempDir("prefs-damage") / "preferences.sqlite";
    writeScores(file, 3000);
    c.damage(file);
    const std::string damagedText = fs::is_regular_file(file) ? test::fileText(file) : "";

    RecordingLog log;
    OpenedPreferences opened = openPreferences(file, log);
    ASSERT_NE(opened.store, nullptr);
    EXPECT_THAT(opened.notice, HasSubstr("손상되어 새 파일을 만들었습니다"));
    EXPECT_THAT(log.lines(), Contains(HasSubstr("preference store damaged"))) << c.name;
    opened.store->setInt("Antonym1", 90);
    EXPECT_EQ(opened.store->getInt("Antonym1"), 90);
    if (c.someRecovered) {
        EXPECT_EQ(opened.store->getInt("Score0", -1), 0) << "the first page is readable";
        EXPECT_EQ(opened.store->getInt("Score1", -1), 1);
    }

    auto aside = damagedCopies(file);
    ASSERT_EQ(aside.size(), 1u) << "kept once, under a dated name";
    if (!damagedText.empty()) EXPECT_EQ(test::fileText(aside[0]), damagedText) << "kept as it was";
    else EXPECT_TRUE(fs::exists(aside[0]));

    opened.store.reset();
    OpenedPreferences again = openPreferences(file, log);
    EXPECT_EQ(again.notice, "") << "told once";
    EXPECT_EQ(again.store->getInt("Antonym1"), 90);
}

void truncateHalf(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStore,
    ::testing::Values(
        DamageCase{"Garbage", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << std::string(5000, 'x'); },
                   false},
        DamageCase{"Truncated", &truncateHalf, true},
        DamageCase{"ZeroBytes", [](const fs::path& f) { fs::resize_file(f, 0); }, false},
        DamageCase{"ADirectoryInItsPlace",
                   [](const fs::path& f) {
                       fs::remove(f);
                       fs::create_directories(f / "inside");
                   },
                   false},
        DamageCase{"AGarbledPageInTheMiddle",
                   [](const fs::path& f) {
                       std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
                       io.seekp(static_cast<std::streamoff>(fs::file_size(f) / 2));
                       io << std::string(8192, '\xA5');
                   },
                   true}),
    [](const auto& info) { return info.param.name; });

TEST(PreferenceOpening, AStoreInFreshOrSoundStateSaysNothing) {
    const fs::path file = test::freshTempDir("prefs-fresh") / "nested" / "preferences.sqlite";
    RecordingLog log;
    OpenedPreferences fresh = openPreferences(file, log);
    EXPECT_EQ(fresh.notice, "");
    fresh.store->setInt("Antonym1", 30);
    fresh.store.reset();
    EXPECT_EQ(openPreferences(file, log).store->getInt("Antonym1"), 30);
    EXPECT_TRUE(damagedCopies(file).empty());
}

// What an earlier version could leave when killed while it first made the store: a database
// with no table yet, or an empty file beside a journal that never got a commit. Nothing was lost,
// so nothing is said and nothing kept aside.
TEST(PreferenceOpening, AStoreLeftHalfMadeByAnEarlierVersionBeginsSilently) {
    const std::pair<const char*, void (*)(const fs::path&)> leftovers[] = {
        {"no table", [](const fs::path& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"empty, with an uncommitted journal", [](const fs::path& f) {
             std::ofstream(f).flush();
             std::ofstream(f.string() + "-wal") << std::string(32, '\x01');
         }},
    };
    for (const auto& [what, leave] : leftovers) {
        const fs::path file = test::freshTempDir("prefs-half") / "preferences.sqlite";
        leave(file);
        RecordingLog log;
        OpenedPreferences opened = openPreferences(file, log);
        EXPECT_EQ(opened.notice, "") << what;
        EXPECT_TRUE(damagedCopies(file).empty()) << what;
        opened.store->setInt("Antonym1", 30);
        EXPECT_EQ(opened.store->getInt("Antonym1"), 30) << what;
    }
}

// The app killed at each write of the store's very first start in turn: the next start finds no
// store or a whole one, begins it silently and keeps nothing aside, since nothing was ever lost.
TEST(PreferenceOpening, AKillWhileTheStoreIsFirstMadeIsNotTakenForDamage) {
    test::FaultyVfs& vfs = test::FaultyVfs::install();
    RecordingLog log;
    auto firstStart = [&](const fs::path& file) {
        openPreferences(file, log, test::FaultyVfs::kName).store->setInt("Antonym1", 30);
    };
    vfs.reset(0);
    firstStart(test::freshTempDir("prefs-first-probe") / "preferences.sqlite");
    const long points = vfs.writes;
    ASSERT_GT(points, 1);
    for (long killAt = 1; killAt <= points; ++killAt) {
        const fs::path file = test::freshTempDir("prefs-first-kill") / "preferences.sqlite";
        EXPECT_EXIT(
            {
                vfs.reset(killAt, true);
                firstStart(file);
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(test::FaultyVfs::kKilledStatus), "")
            << "write " << killAt;
        OpenedPreferences next = openPreferences(file, log);
        EXPECT_EQ(next.notice, "") << "killed at write " << killAt;
        EXPECT_TRUE(damagedCopies(file).empty()) << "killed at write " << killAt;
        EXPECT_FALSE(fs::exists(creationName(file))) << "killed at write " << killAt;
        const std::int32_t kept = next.store->getInt("Antonym1");
        EXPECT_TRUE(kept == 0 || kept == 30) << "killed at write " << killAt;
        next.store->setInt("Synonym1", 40);
        EXPECT_EQ(next.store->getInt("Synonym1"), 40);
    }
}

// Another copy of the app in the middle of a write once made this one fail at once with
// "database is locked"; now it waits its turn.
TEST(PreferenceOpening, AWriteWaitsForAnotherCopysWriteInsteadOfFailing) {
    const fs::path file = test::freshTempDir("prefs-two") / "preferences.sqlite";
    RecordingLog log;
    OpenedPreferences mine = openPreferences(file, log);
    OpenedPreferences other = openPreferences(file, log);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs (key, int_value) VALUES ('Synonym1', 40)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::thread commitLater([raw] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_NO_THROW(mine.store->setInt("Antonym1", 30));
    commitLater.join();
    sqlite3_close(raw);
    EXPECT_EQ(other.store->getInt("Antonym1"), 30);
    EXPECT_EQ(other.store->getInt("Synonym1"), 40);
}

}  // namespace
}  // namespace sb
