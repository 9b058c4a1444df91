#include "shell/main_menu.hpp"

#include "platform/world.hpp"
#include "shell/panels.hpp"

namespace sb {

void MainMenu::awake() {
    show(menuhome);
    hideAll({&referRoom, &referRoom1, &referRoom2, &referRoom3, &referRoom4, &checkRoom, &checkRoom1, &gameRoom,
             &mediaRoom, &actiRoom, &actiRoom1, &actiRoom2, &actiRoom3, &actiRoom4, &actiRoom5, &actiRoom51,
             &actiRoom53, &actiRoomETC, &calendarRoom, &alarmRoom, &reqPop, &reqPop1, &checkPop});
}

void MainMenu::update() {
    // Only the frame in which the back key goes down counts, so holding it shows the box once.
    if (world().input().keyDown("Escape")) QuitPopOn();
}

void MainMenu::HomeGoClick() {
    hideAll({&referRoom, &referRoom1, &referRoom2, &referRoom3, &referRoom4, &checkRoom, &checkRoom1, &gameRoom,
             &mediaRoom, &actiRoom, &actiRoom1, &actiRoom2, &actiRoom3, &actiRoom4, &actiRoom5, &actiRoom51,
             &actiRoom53, &actiRoomETC, &calendarRoom, &alarmRoom, &reqPop, &reqPop1, &checkPop, &QBox, &myInfo,
             &recordsRoom, &settingsPage});
    show(menuhome);
}

void MainMenu::QuitPopOn() { show(QBox); }
void MainMenu::QuitPopClose() { hide(QBox); }
void MainMenu::QuitBtn() { world().quit(); }

void MainMenu::ReferRoomClick() { switchPanel(menuhome, referRoom); }
void MainMenu::ReferRoom1Click() { switchPanel(referRoom, referRoom1); }
void MainMenu::ReferRoom2Click() { switchPanel(referRoom, referRoom2); }
void MainMenu::ReferRoom3Click() { switchPanel(referRoom, referRoom3); }
void MainMenu::ReferRoom4Click() { switchPanel(referRoom, referRoom4); }
void MainMenu::ReferRoomBackClick() {
    hideAll({&referRoom1, &referRoom2, &referRoom3, &referRoom4});
    show(referRoom);
}
void MainMenu::ReqPopClick() { show(reqPop); }
void MainMenu::ReqPopClose() { hide(reqPop); }
void MainMenu::ReqPop1Close() { hide(reqPop1); }
void MainMenu::AboutPopClick() { show(aboutPop); }
void MainMenu::AboutPopClose() { hide(aboutPop); }

void MainMenu::CheckRoomClick() { switchPanel(menuhome, checkRoom); }
void MainMenu::CheckRoom1Click() { show(checkRoom1); }
void MainMenu::CheckRoom1Close() { hide(checkRoom1); }
void MainMenu::CheckPopClose() { hide(checkPop); }

void MainMenu::GameRoomClick() { switchPanel(menuhome, gameRoom); }
void MainMenu::Game1Click() { switchPanel(gameRoom, game1); }
void MainMenu::Game2Click() { switchPanel(gameRoom, game2); }
void MainMenu::Game2_1Click() { switchPanel(gameRoom, game2_1); }
void MainMenu::Game2_2Click() { switchPanel(gameRoom, game2_2); }
void MainMenu::Game2_3Click() { switchPanel(gameRoom, game2_3); }
void MainMenu::Game3Click() { switchPanel(gameRoom, game3); }
void MainMenu::Game4Click() { switchPanel(gameRoom, game4); }
void MainMenu::Game5Click() { switchPanel(gameRoom, game5); }
void MainMenu::Game5_1Click() { switchPanel(gameRoom, game5_1); }
void MainMenu::Game6Click() { switchPanel(gameRoom, game6); }
void MainMenu::GameBack() {
    show(gameRoom);
    hideAll({&game1, &game2, &game2_1, &game2_2, &game2_3, &game3, &game4, &game5, &game5_1, &game6});
}

void MainMenu::MediaRoomClick() { switchPanel(menuhome, mediaRoom); }
void MainMenu::ActiRoomClick() { openLink(storeLink(), "함께 쓰는 앱의 설치 화면을"); }
void MainMenu::ActiRoom1Click() { switchPanel(actiRoom, actiRoom1); }
void MainMenu::ActiRoom2Click() { switchPanel(actiRoom, actiRoom2); }
void MainMenu::ActiRoom3Click() { switchPanel(actiRoom, actiRoom3); }
void MainMenu::ActiRoom4Click() { switchPanel(actiRoom, actiRoom4); }
void MainMenu::ActiRoom5Click() { switchPanel(actiRoom, actiRoom5); }
void MainMenu::ActiRoomBackClick() {
    hideAll({&actiRoom1, &actiRoom2, &actiRoom3, &actiRoom4, &actiRoom5, &calendarRoom, &alarmRoom});
    show(actiRoom);
}
void MainMenu::CalendarRoomClick() { switchPanel(actiRoom, calendarRoom); }
void MainMenu::AlarmRoomClick() { switchPanel(actiRoom, alarmRoom); }
void MainMenu::ActiRoom51Click() { switchPanel(actiRoom5, actiRoom51); }
void MainMenu::ActiRoom53Click() { switchPanel(actiRoom5, actiRoom53); }
void MainMenu::ActiRoom5BackClick() {
    hideAll({&actiRoom51, &actiRoom53});
    show(actiRoom5);
}
void MainMenu::MyInfoClick() { switchPanel(menuhome, myInfo); }
void MainMenu::RecordsRoomClick() { switchPanel(menuhome, recordsRoom); }
void MainMenu::SettingsClick() { switchPanel(menuhome, settingsPage); }
void MainMenu::HomepageClick() { openLink(homepageUrl, "홈페이지를"); }

void MainMenu::openLink(const std::string& url, const std::string& what) {
    if (!world().urls().open(url))
        world().tellUser(what + " 열지 못했습니다. 인터넷 연결을 확인하시고 잠시 후 다시 눌러 주세요.");
}

std::string MainMenu::storeLink() const { return "market://details?id=" + companionStoreId; }

}  // namespace sb
