#include "scenes/scenes.hpp"

#include "scenes/main_menu_scene.hpp"
#include "scenes/title_scene.hpp"
#include "services/appearance_choice.hpp"
#include "services/comfort_sound.hpp"

namespace sb {

void registerScenes(World& world, const AppSettings& settings) {
    // The text size and contrast the person chose hold from the first screen on.
    applyStoredAppearance(world);
    // The sound levels chosen in the settings hold from the first sound on.
    world.addScene({"title", [settings](World& w) {
                        applySoundLevels(w);
                        buildTitleScene(w, settings);
                    }});
    world.addScene({"mainmenu", [settings](World& w) {
                        applySoundLevels(w);
                        buildMainMenuScene(w, settings);
                    }});
}

}  // namespace sb
