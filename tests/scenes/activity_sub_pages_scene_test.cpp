#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

class ActivityPages : public test::MainMenuSceneTest {};

// Each entry leaves the page it is on: no two pages stay shown one over the other.
TEST_F(ActivityPages, TheMediaRoomsEntriesOpenTheExerciseAndSongPages) {
    struct Case {
        const char* entry;
        const char* page;
    } cases[] = {{"exerciseBtn", "actiRoom1"}, {"songsBtn", "actiRoom2"}};
    for (const Case& c : cases) {
        press("mediaRoomBtn");
        press(std::string("mediaRoom/mediaList/content/") + c.entry);
        EXPECT_TRUE(active(c.page)) << c.entry;
        EXPECT_FALSE(active("mediaRoom")) << c.entry;
        press(std::string(c.page) + "/titleBar/homeBtn");
    }
}

TEST_F(ActivityPages, TheMorePagesPageLeadsToTheAppsOtherPagesAndBack) {
    struct Case {
        const char* entry;
        const char* page;
    } cases[] = {{"toGameRoomBtn", "gameRoom"},     {"toCheckRoomBtn", "checkRoom"}, {"toReferRoomBtn", "referRoom"},
                 {"toMediaRoomBtn", "mediaRoom"},   {"toCalendarBtn", "calendarRoom"}, {"toAlarmBtn", "alarmRoom"}};
    for (const Case& c : cases) {
        press("actiRoomBtn");
        press("actiRoom/moreBtn");
        EXPECT_TRUE(active("actiRoomETC"));
        EXPECT_FALSE(active("actiRoom"));
        press(std::string("actiRoomETC/moreList/content/") + c.entry);
        EXPECT_TRUE(active(c.page)) << c.entry;
        EXPECT_FALSE(active("actiRoomETC")) << c.entry;
        press(std::string(c.page) + "/titleBar/homeBtn");
        EXPECT_TRUE(active("menuhome")) << c.entry;
    }
    press("actiRoomBtn");
    press("actiRoom/moreBtn");
    press("actiRoomETC/titleBar/backBtn");
    EXPECT_TRUE(active("actiRoom"));
    EXPECT_FALSE(active("actiRoomETC"));
}

}  // namespace
}  // namespace sb
