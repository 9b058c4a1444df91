#include "shell/game_room_manager.hpp"

#include <stdexcept>
#include <string>

namespace sb {

void GameRoomManager::OpenRoom(int num) {
    if (num < 0 || num >= static_cast<int>(rooms.size()))
        throw std::out_of_range("OpenRoom: no room " + std::to_string(num));
    for (auto& r : rooms)
        if (r) r->setActive(false);
    if (rooms[num]) rooms[num]->setActive(true);
}

}  // namespace sb
