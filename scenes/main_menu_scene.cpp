#include "scenes/main_menu_scene.hpp"

#include "scenes/game_room_scene.hpp"
#include "scenes/member_scene.hpp"
#include "scenes/menu_layout.hpp"
#include "scenes/records_room.hpp"
#include "scenes/rooms_scene.hpp"
#include "records/record_keeper.hpp"
#include "scenes/appearance_rows.hpp"
#include "scenes/settings_page.hpp"
#include "services/read_aloud.hpp"
#include "services/start_popup_view.hpp"
#include "services/saved_data/data_controller.hpp"
#include "services/sound_objects.hpp"
#include "shell/main_menu.hpp"
#include "shell/pause_while_shown.hpp"
#include "shell/shows_on_top.hpp"

namespace sb {
namespace {

Object& buildHome(World& world, Object& canvas, MainMenu& menu) {
    Object& home = ui::screen(world, canvas, "menuhome");
    ui::label(world, home, "appName", "사랑방", {0, 850, 900, 150}, 110, ui::colors::action, Align::Center, true);
    ui::label(world, home, "greeting", "오늘도 즐겁고 건강한 하루 보내세요", {0, 750, 980, 80}, ui::sizes::body,
              ui::colors::softInk);
    buildTodaysExercise(world, home, {0, 380, 1000, 640}, menu);
    tileGrid(world, home, menu,
             {{"gameRoomBtn", "게임방", &MainMenu::GameRoomClick, ui::colors::action},
              {"recordsRoomBtn", "나의 기록", &MainMenu::RecordsRoomClick, ui::colors::action},
              {"checkRoomBtn", "자가 진단", &MainMenu::CheckRoomClick, ui::colors::calm},
              {"referRoomBtn", "자료실", &MainMenu::ReferRoomClick, ui::colors::calm},
              {"mediaRoomBtn", "미디어실", &MainMenu::MediaRoomClick, ui::colors::action},
              {"actiRoomBtn", "활동실", &MainMenu::ActiRoomBackClick, ui::colors::action},
              {"settingsBtn", "설정", &MainMenu::SettingsClick, ui::colors::calm},
              {"homepageBtn", "홈페이지", &MainMenu::HomepageClick, ui::colors::calm}},
             30, 170);
    ui::ButtonStyle quiet{ui::colors::muted, ui::colors::ink, ui::sizes::button, 36};
    Object& quit = ui::atBottom(ui::withClick(ui::button(world, home, "quitBtn", "앱 끝내기", {0, -865, 600, 150}, quiet)));
    ui::buttonOf(quit).onClick.bind(menu, &MainMenu::QuitPopOn);
    menu.menuhome = home;
    return home;
}

void buildQuitBox(World& world, Object& canvas, MainMenu& menu) {
    Object& card = popupCard(world, canvas, "QBox", 620);
    ui::label(world, card, "question", "종료하시겠습니까?", {0, 150, 860, 160}, ui::sizes::heading,
              ui::colors::ink, Align::Center, true);
    Object& yes = ui::button(world, card, "yesBtn", "끝내기", {-210, -140, 380, ui::sizes::buttonHeight});
    ui::buttonOf(yes).onClick.bind(menu, &MainMenu::QuitBtn);
    ui::ButtonStyle quiet{ui::colors::muted, ui::colors::ink, ui::sizes::button, 36};
    Object& no = ui::button(world, card, "noBtn", "계속하기", {210, -140, 380, ui::sizes::buttonHeight}, quiet);
    ui::buttonOf(no).onClick.bind(menu, &MainMenu::QuitPopClose);
    ui::sameTextSize({&yes, &no});
    menu.QBox = card.parent();
    card.parent()->addComponent<PauseWhileShown>();
    // Over whatever opened before it, a game's screen built on first use among them.
    card.parent()->addComponent<ShowsOnTop>();
    card.parent()->setActive(false);
}

}  // namespace

void buildMainMenuScene(World& world, const AppSettings& settings) {
    Object& canvas = ui::fullArea(world.create("Canvas"));
    world.create("DataController").addComponent<DataController>();
    RecordKeeper::Instance(world);
    SoundObjects sounds = buildSoundObjects(world, canvas);
    world.create("ReadAloud", &canvas).addComponent<ReadAloud>();
    Object& menuObject = world.create("MainMenu", &canvas);
    auto& menu = menuObject.addComponent<MainMenu>();
    menu.companionStoreId = settings.companionStoreId;
    menu.homepageUrl = settings.homepageUrl;

    GameRoomManager& groups = buildGameGroups(world, canvas, menu);
    Object& home = buildHome(world, canvas, menu);
    buildReferenceRoom(world, canvas, menu);
    buildCheckRoom(world, canvas, menu, sounds.effects);
    buildGameRoomPage(world, canvas, menu, groups);
    buildMediaRoom(world, canvas, menu);
    buildActivityRoom(world, canvas, menu, settings);
    buildRecordsRoom(world, canvas, menu);
    addAppearanceRows(world, buildSettingsPage(world, canvas, menu));
    GameStartPopUpMgr& startPopUp = buildStartPopup(world, canvas);
    buildGameScreens(world, canvas, menu, startPopUp, sounds.music);
    startPopUp.object().setAsLastSibling();
    buildMemberParts(world, canvas, home, menu, settings);
    buildQuitBox(world, canvas, menu);
    buildNoticeBox(world, canvas);
    // Without an address there is nothing to open: the buttons would only seem broken.
    if (settings.homepageUrl.empty()) {
        home.child("homepageBtn")->setActive(false);
        home.child("settingsBtn")->transform().localPosition.x = 0;  // the last row's one tile, centred
    }
    if (settings.companionStoreId.empty()) menu.actiRoom->child("companionBtn")->setActive(false);
}

}  // namespace sb
