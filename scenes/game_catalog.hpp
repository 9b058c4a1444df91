#pragma once
#include "records/progress.hpp"

#include <string>
#include <vector>

namespace sb {

// One game of the game room as its entry shows it.
struct GameEntry {
    std::string behaviour;  // the name of its behaviour and panel, e.g. "QuizAntonym"
    std::string title;      // what the entry says
    int gameNo;             // its instruction in the start popup
    bool twoLevels;         // offers "쉬움" and "어려움"; otherwise one start button
    int startLevel = 1;     // the level the one start button opens
    int hardGameNo = 0;     // the hard level's own instruction, if it has one
    // The start popup's instruction for a game that has no numbered one (its gameNo is then 0).
    const char* instruction = nullptr;
};

// A game-group panel of the game room and the games it holds.
struct GameGroup {
    std::string panel;     // field name of the panel in the main menu: "game1", "game2_1", ...
    std::string title;
    std::string subtitle;
    Area area;  // the kind of game the records count it under
    std::vector<GameEntry> games;
};

// Every game of the game room, grouped: words, pictures, numbers, matching, memory, touch.
const std::vector<GameGroup>& gameGroups();

// The games that can be played now (those with a screen), in the game room's order.
std::vector<GameInfo> playableGames();

}  // namespace sb
