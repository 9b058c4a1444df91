#include "shell/main_sc.hpp"

#include "platform/world.hpp"
#include "shell/panels.hpp"

namespace sb {

void MainSC::MainMenuGo() { world().loadScene(1); }

void MainSC::MainGo() { show(GoQBox); }

void MainSC::GoQBoxYes() {
    show(main);
    hideAll({&GoQBox, &PWSearchPop, &JoinPop, &JoinPopindi});
}

void MainSC::GoQBoxNo() { hide(GoQBox); }

void MainSC::PWSearch() { switchPanel(main, PWSearchPop); }

void MainSC::JoinClick() { switchPanel(main, JoinPop); }

}  // namespace sb
