#pragma once
#include "platform/behaviour.hpp"
#include "platform/object.hpp"

#include <vector>

namespace sb {

// Shows exactly one of its rooms.
class GameRoomManager : public Behaviour {
public:
    std::vector<Ref<Object>> rooms;
    void OpenRoom(int num);
};

}  // namespace sb
