#include "scenes/scenes.hpp"

#include "scenes/main_menu_scene.hpp"
#include "scenes/title_scene.hpp"

namespace sb {

void registerScenes(World& world, const AppSettings& settings) {
    world.addScene({"title", [settings](World& w) { buildTitleScene(w, settings); }});
    world.addScene({"mainmenu", [settings](World& w) { buildMainMenuScene(w, settings); }});
}

}  // namespace sb
