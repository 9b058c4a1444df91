#pragma once
#include "platform/world.hpp"
#include "shell/main_menu.hpp"

#include <string>
#include <vector>

namespace sb {

// The song list PAGE (노래 부르기) and the hidden page "songPage" over CANVAS that sings one song.
void fillSongPage(World& world, Object& canvas, Object& page);
// The craft list PAGE (손으로 만들기) and the hidden page "craftPage" that shows one craft's steps.
void fillCraftPage(World& world, Object& canvas, Object& page);

// An outing page: what it offers, a map search button per kind of place, what to take and how to keep safe.
struct OutingPlan {
    std::string intro;
    std::vector<std::string> kinds;  // "공원": the button "공원 찾기" searches the map for it
    std::string take;
    std::string safety;
};
void fillOutingPage(World& world, Object& page, const OutingPlan& plan, const std::string& mapSearchUrl);

// The media room: what there is to watch and join in, each entry opening its page in the activity room.
void fillMediaRoom(World& world, Object& page, MainMenu& menu);
// actiRoomETC: the app's other pages, each entry leaving this page for it.
void fillMorePages(World& world, Object& page, MainMenu& menu);

}  // namespace sb
