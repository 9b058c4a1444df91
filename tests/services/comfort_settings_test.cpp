#include "services/comfort_settings.hpp"

#include <gtest/gtest.h>

#include <set>

namespace sb {
namespace {

// A store that cannot be read or written, as a damaged file's would be.
class BrokenStore : public SqlitePreferenceStore {
public:
    BrokenStore() : SqlitePreferenceStore(":memory:") {}
    std::int32_t getInt(const std::string& key, std::int32_t) const override {
        throw PreferenceStoreError("unreadable " + key, true);
    }
    void setInt(const std::string& key, std::int32_t) override { throw PreferenceStoreError("unwritable " + key, true); }
};

TEST(ComfortSettings, StoredValuesReadBackAndAnythingOutsideTheRangeReadsAsTheDefault) {
    struct Case {
        const ComfortSetting& setting;
        std::optional<int> stored;
        int expected;
    } cases[] = {
        {comfort::gamePace, std::nullopt, 0}, {comfort::gamePace, 1, 1},     {comfort::gamePace, 2, 2},
        {comfort::gamePace, 3, 0},            {comfort::gamePace, -1, 0},    {comfort::musicVolume, std::nullopt, 100},
        {comfort::musicVolume, 0, 0},         {comfort::musicVolume, 101, 100}, {comfort::effectsVolume, 35, 35},
        {comfort::effectsVolume, -5, 100},    {comfort::soundMuted, 1, 1},   {comfort::soundMuted, 7, 0},
        {comfort::readAloud, std::nullopt, 0}, {comfort::readAloud, 2, 0},   {comfort::textSize, 2, 2},
        {comfort::textSize, 9, 0},            {comfort::highContrast, 1, 1},
    };
    for (const Case& c : cases) {
        SqlitePreferenceStore prefs(":memory:");
        if (c.stored) prefs.setInt(c.setting.key, *c.stored);
        EXPECT_EQ(readComfort(prefs, c.setting), c.expected) << c.setting.key << " stored " << c.stored.value_or(-999);
    }
}

TEST(ComfortSettings, WritesAreBroughtIntoRangeAndAStoreThatFailsGivesDefaultsAndRefusesQuietly) {
    SqlitePreferenceStore prefs(":memory:");
    EXPECT_TRUE(writeComfort(prefs, comfort::musicVolume, 130));
    EXPECT_EQ(prefs.getInt("musicVolume"), 100);
    EXPECT_TRUE(writeComfort(prefs, comfort::effectsVolume, -10));
    EXPECT_EQ(prefs.getInt("effectsVolume"), 0);

    BrokenStore broken;
    EXPECT_EQ(readComfort(broken, comfort::musicVolume), 100);
    EXPECT_EQ(currentPace(broken), Pace::Normal);
    EXPECT_FALSE(writeComfort(broken, comfort::gamePace, 1));
}

TEST(ComfortSettings, EachPaceHasItsClockAndItsOwnBestScoreSuffix) {
    EXPECT_EQ(paceSuffix(Pace::Normal), "") << "the normal rounds keep their keys";
    std::set<std::string> suffixes{paceSuffix(Pace::Normal), paceSuffix(Pace::Relaxed), paceSuffix(Pace::Untimed)};
    EXPECT_EQ(suffixes.size(), 3u);

    EXPECT_EQ(pacedSeconds(Pace::Normal, 60), 60.0f);
    EXPECT_EQ(pacedSeconds(Pace::Relaxed, 60), 120.0f);
    EXPECT_EQ(pacedSeconds(Pace::Relaxed, 90), 180.0f) << "a longer round grows in the same proportion";
    EXPECT_EQ(pacedSeconds(Pace::Untimed, 60), std::nullopt);

    SqlitePreferenceStore prefs(":memory:");
    EXPECT_EQ(currentPace(prefs), Pace::Normal);
    prefs.setInt("gamePace", 2);
    EXPECT_EQ(currentPace(prefs), Pace::Untimed);
}

}  // namespace
}  // namespace sb
