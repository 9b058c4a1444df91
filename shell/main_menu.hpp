#pragma once
#include "platform/behaviour.hpp"
#include "platform/object.hpp"

#include <string>

namespace sb {

// The main menu: shows one panel and hides others; no navigation stack. Asks before
// quitting on the back key and opens the two outside links.
class MainMenu : public Behaviour {
public:
    Ref<Object> menuhome;
    Ref<Object> referRoom, referRoom1, referRoom2, referRoom3, referRoom4;
    Ref<Object> checkRoom, checkRoom1;
    Ref<Object> gameRoom;
    Ref<Object> game1, game2, game2_1, game2_2, game2_3, game3, game4, game5, game5_1, game6;
    Ref<Object> mediaRoom;
    Ref<Object> actiRoom, actiRoom1, actiRoom2, actiRoom3, actiRoom4, actiRoom5, actiRoom51, actiRoom53, actiRoomETC;
    // The daily tools, pages of the activity room: the month calendar and the medication alarm.
    Ref<Object> calendarRoom, alarmRoom;
    Ref<Object> reqPop, reqPop1, checkPop;
    Ref<Object> aboutPop;  // about the app: whose pictures and fonts it shows
    Ref<Object> QBox;
    Ref<Object> myInfo;  // the signed-in member's page; none for a user without an account
    Ref<Object> recordsRoom;  // "나의 기록": the person's own rounds, attendance and week
    Ref<Object> settingsPage;  // the comfort settings: game time, sound, reading aloud
    // Settings of the app: the companion app's store identifier and the maker's homepage.
    std::string companionStoreId;
    std::string homepageUrl;

    void awake() override;
    void update() override;

    void HomeGoClick();
    void QuitPopOn();
    void QuitPopClose();
    void QuitBtn();

    void ReferRoomClick();
    void ReferRoom1Click();
    void ReferRoom2Click();
    void ReferRoom3Click();
    void ReferRoom4Click();
    void ReferRoomBackClick();
    void ReqPopClick();
    void ReqPopClose();
    void ReqPop1Close();
    void AboutPopClick();
    void AboutPopClose();

    void CheckRoomClick();
    void CheckRoom1Click();
    void CheckRoom1Close();
    void CheckPopClose();

    void GameRoomClick();
    void Game1Click();
    void Game2Click();
    void Game2_1Click();
    void Game2_2Click();
    void Game2_3Click();
    void Game3Click();
    void Game4Click();
    void Game5Click();
    void Game5_1Click();
    void Game6Click();
    void GameBack();

    void MediaRoomClick();
    void ActiRoomClick();
    void ActiRoom1Click();
    void ActiRoom2Click();
    void ActiRoom3Click();
    void ActiRoom4Click();
    void ActiRoom5Click();
    void ActiRoomBackClick();
    void CalendarRoomClick();
    void AlarmRoomClick();
    void ActiRoom51Click();
    void ActiRoom53Click();
    void ActiRoom5BackClick();
    void HomepageClick();
    void MyInfoClick();
    void RecordsRoomClick();
    void SettingsClick();

    // The store link of the companion app: "market://details?id=" and the identifier.
    std::string storeLink() const;

private:
    // Opens URL; when nothing could, the notice box says that WHAT (with its object particle) did not open.
    void openLink(const std::string& url, const std::string& what);
};

}  // namespace sb
