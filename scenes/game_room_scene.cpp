#include "scenes/game_room_scene.hpp"

#include "scenes/game_catalog.hpp"
#include "scenes/game_screens.hpp"
#include "shell/game_launcher.hpp"
#include "scenes/menu_layout.hpp"

#include <map>

namespace sb {
namespace {

using GroupHandler = void (MainMenu::*)();

Ref<Object>& groupField(MainMenu& menu, const std::string& panel) {
    std::map<std::string, Ref<Object>*> fields = {
        {"game1", &menu.game1},     {"game2", &menu.game2}, {"game2_1", &menu.game2_1}, {"game2_2", &menu.game2_2},
        {"game2_3", &menu.game2_3}, {"game3", &menu.game3}, {"game4", &menu.game4},     {"game5", &menu.game5},
        {"game5_1", &menu.game5_1}, {"game6", &menu.game6}};
    return *fields.at(panel);
}

GroupHandler groupHandler(const std::string& panel) {
    static const std::map<std::string, GroupHandler> handlers = {
        {"game1", &MainMenu::Game1Click},     {"game2", &MainMenu::Game2Click},
        {"game2_1", &MainMenu::Game2_1Click}, {"game2_2", &MainMenu::Game2_2Click},
        {"game2_3", &MainMenu::Game2_3Click}, {"game3", &MainMenu::Game3Click},
        {"game4", &MainMenu::Game4Click},     {"game5", &MainMenu::Game5Click},
        {"game5_1", &MainMenu::Game5_1Click}, {"game6", &MainMenu::Game6Click}};
    return handlers.at(panel);
}

// An entry: the game's name above its level buttons ("easyBtn", "hardBtn" or one "startBtn"),
// or a switched-off "준비 중" when the game cannot be played yet.
void buildEntry(World& world, Object& group, const GameEntry& game, float y) {
    Object& card = ui::panel(world, group, game.behaviour + "Entry", {0, y, 980, 300}, ui::colors::card, 36);
    ui::label(world, card, "title", game.title, {0, 75, 900, 110}, ui::sizes::heading, ui::colors::ink, Align::Center,
              true);
    const ui::Box left{-235, -60, 440, 150}, right{235, -60, 440, 150}, whole{0, -60, 900, 150};
    if (!gameScreenBuilders().count(game.behaviour)) {
        ui::ButtonStyle waiting{ui::colors::muted, ui::colors::softInk, ui::sizes::body, 30};
        Button& ready = ui::buttonOf(ui::button(world, card, "readyBtn", "준비 중", whole, waiting));
        ready.interactable = false;
        // Its own quiet colours already say it waits; the usual grey veil would drop the text below 4.5:1.
        ready.disabledColor = {1, 1, 1, 1};
        return;
    }
    if (game.twoLevels) {
        ui::ButtonStyle hard{ui::colors::accent, ui::colors::ink, ui::sizes::button, 36};
        ui::sameTextSize({&ui::button(world, card, "easyBtn", "쉬움", left),
                          &ui::button(world, card, "hardBtn", "어려움", right, hard)});
    } else {
        ui::button(world, card, "startBtn", "시작", whole);
    }
}

void buildGroup(World& world, Object& canvas, MainMenu& menu, const GameGroup& group) {
    Object& page = roomPage(world, canvas, group.panel, group.title, menu, &MainMenu::GameBack);
    ui::label(world, page, "subtitle", group.subtitle, {0, 640, 960, 100}, ui::sizes::body, ui::colors::softInk);
    float y = 420;
    for (const GameEntry& game : group.games) {
        buildEntry(world, page, game, y);
        y -= 330;
    }
    page.setActive(false);
    groupField(menu, group.panel) = page;
}

}  // namespace

GameRoomManager& buildGameGroups(World& world, Object& canvas, MainMenu& menu) {
    auto& manager = world.create("GameRoomManager", &canvas).addComponent<GameRoomManager>();
    for (const GameGroup& g : gameGroups()) {
        buildGroup(world, canvas, menu, g);
        manager.rooms.push_back(groupField(menu, g.panel));
    }
    return manager;
}

void buildGameRoomPage(World& world, Object& canvas, MainMenu& menu, GameRoomManager& groups) {
    Object& room = roomPage(world, canvas, "gameRoom", "게임방", menu, &MainMenu::HomeGoClick);
    std::vector<Tile> tiles;
    for (const GameGroup& g : gameGroups()) tiles.push_back({g.panel + "Btn", g.title, groupHandler(g.panel)});
    tileGrid(world, room, menu, tiles, 680, 230);
    // A group left open by Home must not show through the one chosen now.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        ui::buttonOf(*room.child(tiles[i].name)).onClick.bind(groups, &GameRoomManager::OpenRoom, static_cast<int>(i));
    room.setActive(false);
    menu.gameRoom = room;
}

bool launchGame(MainMenu& menu, const std::string& behaviour) {
    for (const GameGroup& g : gameGroups())
        for (const GameEntry& game : g.games) {
            if (game.behaviour != behaviour) continue;
            Object* entry = groupField(menu, g.panel) ? groupField(menu, g.panel)->child(behaviour + "Entry") : nullptr;
            auto* launcher = entry ? entry->getComponent<GameLauncher>() : nullptr;
            if (!launcher) return false;
            launcher->Launch(game.twoLevels ? 1 : game.startLevel);
            return true;
        }
    return false;
}

void buildGameScreens(World& world, Object& canvas, MainMenu& menu, GameStartPopUpMgr& startPopUp, BgmManager& bgm) {
    // Screens built later still draw here, under the start popup and the quit box.
    Object& screens = ui::fullArea(world.create("gameScreens", &canvas));
    Ref<Object> parent(screens);
    for (const GameGroup& g : gameGroups())
        for (const GameEntry& game : g.games) {
            auto builder = gameScreenBuilders().find(game.behaviour);
            if (builder == gameScreenBuilders().end()) continue;
            Object& entry = *groupField(menu, g.panel)->child(game.behaviour + "Entry");
            auto& launcher = entry.addComponent<GameLauncher>();
            launcher.group = groupField(menu, g.panel);
            launcher.startPopUp = &startPopUp;
            launcher.bgm = &bgm;
            launcher.gameNo = game.gameNo;
            launcher.hardGameNo = game.hardGameNo;
            if (game.instruction) launcher.instruction = game.instruction;
            launcher.rulesText = startPopUp.Tutorial->child("rulesText")->getComponent<Text>();
            launcher.paceText = startPopUp.startPopUp->child("paceText")->getComponent<Text>();
            for (const char* card : {"startPopUp", "Tutorial"})
                ui::buttonOf(ui::withClick(*startPopUp.object().child(card)->child("backBtn")))
                    .onClick.bind(launcher, &GameLauncher::LeaveFromInstruction);
            launcher.buildScreen = [&world, parent, build = builder->second] { return build(world, *parent); };
            world.buildOnDemand(game.behaviour, [ref = Ref<GameLauncher>(launcher)] {
                if (ref) ref->ensureScreen();
            });

            const std::pair<const char*, int> levels[] = {{"easyBtn", 1}, {"hardBtn", 2}, {"startBtn", game.startLevel}};
            for (auto [name, level] : levels)
                if (Object* b = entry.child(name)) ui::buttonOf(ui::withClick(*b)).onClick.bind(launcher, &GameLauncher::Launch, level);
        }
}

}  // namespace sb
