#include "support/main_menu_world.hpp"

#include "scenes/scenes.hpp"

namespace sb::test {

HeadlessWorld mainMenuWorld(const std::filesystem::path& dataDir) {
    HeadlessOptions options;
    options.dataDir = dataDir;
    HeadlessWorld hw = makeHeadlessWorld(std::move(options));
    registerScenes(*hw.world, {});
    hw.world->loadScene("mainmenu");
    hw.world->applySceneChange();
    return hw;
}

}  // namespace sb::test
