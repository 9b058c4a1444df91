#include "scenes/title_scene.hpp"

#include "scenes/menu_layout.hpp"
#include "scenes/title_parts.hpp"
#include "services/sound_objects.hpp"
#include "services/ui_builders.hpp"

namespace sb {

void buildTitleScene(World& world, const AppSettings& settings) {
    Object& canvas = ui::fullArea(world.create("Canvas"));
    buildSoundObjects(world, canvas);
    Object& controller = world.create("TitleSC", &canvas);
    auto& mainSC = controller.addComponent<MainSC>();
    auto& uiManager = controller.addComponent<UIManager>();
    // The managers sit on objects that stay shown, so a request outlives the page that sent it.
    auto& signIn = world.create("SignInManager", &canvas).addComponent<LoginManager>();
    auto& join = world.create("JoinManager", &canvas).addComponent<LoginManager>();
    signIn.URL = join.URL = settings.accountUrl;
    join.fillsRememberedID = false;

    JoinPop& joinPop = buildJoinPopup(world, canvas, mainSC, join, settings);
    TitleBehaviours b{mainSC, uiManager, joinPop, signIn, join};
    buildMainPanel(world, canvas, b);
    buildPasswordHelp(world, canvas, mainSC, settings);
    buildTitleBoxes(world, canvas, b);
    buildNoticeBox(world, canvas);
}

}  // namespace sb
