#include "platform/object_path.hpp"
#include "scenes/scenes.hpp"
#include "support/test_paths.hpp"
#include "support/world_fixture.hpp"
#include "tools/medi_alarm_manager.hpp"

#include <fstream>
#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// The app on its main menu, over DATA_DIR, at 9:30 in the morning of 24 December 2026.
struct App {
    HeadlessWorld hw;
    explicit App(const std::filesystem::path& dataDir) {
        HeadlessOptions options;
        options.dataDir = dataDir;
        options.clock = std::make_unique<FixedClock>(LocalDateTime{2026, 12, 24, 9, 30, 0, 4});
        hw = makeHeadlessWorld(std::move(options));
        registerScenes(*hw.world, AppSettings{});
        hw.world->loadScene("mainmenu");
        hw.world->applySceneChange();
        press("actiRoomBtn");
        press("alarmBtn");
    }
    Object& at(const std::string& path) { return resolvePath(*hw.world, path); }
    void press(const std::string& path) {
        ASSERT_TRUE(at(path).getComponent<Button>() ? at(path).getComponent<Button>()->press()
                                                    : at(path).getComponent<Toggle>()->press())
            << path;
        hw.world->frame(test::kFrame);
    }
    // Sets row ID to HOUR:MINUTE, AM or PM, through its own inputs.
    void set(int id, int hour, int minute, bool am) {
        const std::string row = "alarmSet" + std::to_string(id);
        press(row + "/plusBtn");
        press(row + "/group/" + (am ? "amBtn" : "pmBtn"));
        at(row + "/group/hourDropdown").getComponent<Dropdown>()->setValue(hour - 1);
        at(row + "/group/minuateDropdown").getComponent<Dropdown>()->setValue(minute / 5);
        hw.world->frame(test::kFrame);
    }
    void back() { press("alarmRoom/titleBar/backBtn"); }
    std::vector<std::string> list() {
        std::vector<std::string> out;
        for (const auto& child : at("alarmParent").children()) out.push_back(child->getComponentInChildren<Text>()->text());
        return out;
    }
    RecordingNotifier& notes() { return *hw.notifications; }
};

TEST(MediAlarm, OnlyTimesStillAheadTodayAreHandedOverAndEverySetAlarmIsListed) {
    struct Case {
        const char* what;
        int hour, minute;
        bool am, daily;
        double delay;  // 0: nothing handed over
        const char* listed;
    } cases[] = {
        {"noon is 12 PM, two and a half hours ahead", 12, 0, false, false, 2.5 * 3600, "오후 12시 0분 (12월 24일)"},
        {"12 AM is midnight, already past", 12, 0, true, false, 0, "오전 12시 0분 (12월 24일)"},
        {"earlier this morning: nothing, not tomorrow", 9, 25, true, false, 0, "오전 9시 25분 (12월 24일)"},
        {"a minute of 5 is written 5, not 05", 11, 5, true, false, 95 * 60, "오전 11시 5분 (12월 24일)"},
        {"매일 moves a past time to tomorrow", 9, 25, true, true, 24 * 3600 - 5 * 60, "오전 9시 25분 (매일)"},
    };
    for (const Case& c : cases) {
        App app(test::freshTempDir("alarm-case"));
        app.set(1, c.hour, c.minute, c.am);
        if (c.daily) app.press("alarmSet1/group/dailyToggle");
        app.back();
        EXPECT_THAT(app.list(), ElementsAre(c.listed)) << c.what;
        if (c.delay == 0) {
            EXPECT_TRUE(app.notes().scheduled.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(app.notes().scheduled.size(), 1u) << c.what;
        const Notification& n = app.notes().scheduled[0];
        EXPECT_DOUBLE_EQ(n.delaySeconds, c.delay) << c.what;
        EXPECT_EQ(n.title, "약 드실 시간이에요") << c.what;
        EXPECT_EQ(n.text, std::string(c.listed).substr(0, std::string(c.listed).find(" (")) +
                              ". 잊지 말고 약을 챙겨 드세요.")
            << c.what;
        EXPECT_EQ(n.daily, c.daily) << c.what;
        EXPECT_EQ(n.iconColor, (Color{1, 0, 0, 1})) << c.what;
        EXPECT_EQ(n.icon, "heart") << c.what;
    }
}

TEST(MediAlarm, LeavingTwiceKeepsOnePendingNotificationPerAlarmAndARemovedRowWithdrawsItsOwn) {
    App app(test::freshTempDir("alarm-twice"));
    app.set(1, 10, 0, true);
    app.set(2, 3, 30, false);
    app.set(3, 8, 0, false);
    app.back();
    app.press("alarmBtn");
    app.back();
    EXPECT_EQ(app.notes().scheduled.size(), 6u) << "each leaving hands every alarm over again";
    EXPECT_THAT(app.notes().pending, ElementsAre(Pair("alarm-1", ::testing::_), Pair("alarm-2", ::testing::_),
                                                 Pair("alarm-3", ::testing::_)));
    app.press("alarmBtn");
    app.press("alarmSet1/plusBtn");  // removes the first row: the last set alarm takes its place
    EXPECT_THAT(app.notes().pending, ElementsAre(Pair("alarm-2", ::testing::_), Pair("alarm-3", ::testing::_)));
    app.back();
    EXPECT_THAT(app.list(), ElementsAre("오후 8시 0분 (12월 24일)", "오후 3시 30분 (12월 24일)"));
}

// An empty list says so, rather than leaving its title over nothing.
TEST(MediAlarm, TheListSaysSoWhileNoAlarmIsSet) {
    App app(test::freshTempDir("alarm-empty"));
    EXPECT_TRUE(app.at("emptyNote").activeInHierarchy());
    EXPECT_EQ(app.at("emptyNote").getComponent<Text>()->text(), "아직 맞춰 둔 알람이 없습니다.");
    app.set(1, 10, 0, true);
    app.back();
    app.press("alarmBtn");
    EXPECT_FALSE(app.at("emptyNote").activeInHierarchy());
    app.press("alarmSet1/plusBtn");
    app.back();
    app.press("alarmBtn");
    EXPECT_TRUE(app.at("emptyNote").activeInHierarchy());
}

TEST(MediAlarm, ManyAlarmsKeepTheRowsTheListTitleAndTheListApart) {
    App app(test::freshTempDir("alarm-many"));
    for (int id = 1; id <= 5; ++id) app.set(id, id, 0, false);
    app.back();
    app.press("alarmBtn");
    app.hw.world->frame(test::kFrame);
    std::vector<std::pair<std::string, Rect>> shown;
    for (int id = 1; id <= 6; ++id) shown.push_back({"row " + std::to_string(id), app.at("alarmSet" + std::to_string(id)).worldRect()});
    shown.push_back({"list title", app.at("listTitle").worldRect()});
    for (const auto& entry : app.at("alarmParent").children()) shown.push_back({entry->name(), entry->worldRect()});
    ASSERT_EQ(shown.size(), 12u);
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_FALSE(shown[a].second.overlaps(shown[b].second)) << shown[a].first << " and " << shown[b].first;
}

TEST(MediAlarm, TheRowsComeBackAfterARestartAndADamagedFileStartsEmpty) {
    const auto dir = test::freshTempDir("alarm-restart");
    {
        App app(dir);
        app.set(1, 7, 45, true);
        app.set(2, 9, 15, false);
        app.press("alarmSet2/group/dailyToggle");
        app.back();
    }
    App again(dir);
    EXPECT_THAT(again.list(), ElementsAre("오전 7시 45분 (12월 24일)", "오후 9시 15분 (매일)"));
    EXPECT_TRUE(again.at("alarmSet2/group/dailyToggle").getComponent<Toggle>()->isOn());
    EXPECT_FALSE(again.at("alarmSet2/group/amTxt").activeSelf());
    again.set(3, 11, 0, true);
    EXPECT_EQ(again.list().size(), 2u) << "the list is drawn when the page is left";
    again.back();
    EXPECT_EQ(again.list().size(), 3u);

    std::ofstream(dir / "alarms.json") << "[{\"id\":1,\"hour\":\"seven\"},{\"id\":4,\"hour\":6,\"minute\":5}";
    App damaged(dir);
    EXPECT_TRUE(damaged.list().empty());
    std::ofstream(dir / "alarms.json") << "[{\"id\":1,\"hour\":\"seven\"},{\"id\":4,\"hour\":6,\"minute\":5,\"am\":true}]";
    App oneBadRow(dir);
    EXPECT_THAT(oneBadRow.list(), ElementsAre("오전 6시 5분 (12월 24일)"));
}

TEST(MediAlarm, WithoutAReachableSchedulerThePageSaysSo) {
    App app(test::freshTempDir("alarm-unreachable"));
    app.notes().reachable = false;
    app.set(1, 11, 0, true);
    app.back();
    app.press("alarmBtn");
    EXPECT_THAT(app.at("alarmRoom/statusText").getComponent<Text>()->text(), ::testing::HasSubstr("알림을 맡길 수 없어"));
}

}  // namespace
}  // namespace sb
