#include "platform/preferences.hpp"
#include "support/test_paths.hpp"

#include <gtest/gtest.h>

namespace sb {

TEST(SqlitePreferenceStore, KeepsIntegersAndTextsAcrossReopening) {
    auto file = test::freshTempDir("prefs") / "preferences.sqlite";
    {
        SqlitePreferenceStore store(file);
        EXPECT_EQ(store.getInt("Antonym1"), 0) << "a key never written reads as 0";
        EXPECT_FALSE(store.hasKey("Antonym1"));
        store.setInt("Antonym1", 120);
        store.setString("ID", "할머니'; DROP TABLE prefs; --");
        store.flush();
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_TRUE(reopened.hasKey("Antonym1"));
    EXPECT_EQ(reopened.getInt("Antonym1"), 120);
    EXPECT_EQ(reopened.getString("ID"), "할머니'; DROP TABLE prefs; --");
    EXPECT_EQ(reopened.getString("Antonym1"), "") << "kinds do not mix";
    reopened.setString("Antonym1", "text now");
    EXPECT_EQ(reopened.getInt("Antonym1", -1), -1);
    reopened.deleteKey("ID");
    EXPECT_FALSE(reopened.hasKey("ID"));
}

}  // namespace sb
