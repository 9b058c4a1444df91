#include "shell/main_sc.hpp"

#include "platform/world.hpp"
#include "shell/panels.hpp"

namespace sb {

void MainSC::MainMenuGo() { world().loadScene(1); }

void MainSC::MainGo() { show(GoQBox); }

void MainSC::GoQBoxYes() {
    show(main);
    hide(GoQBox);
    hide(PWSearchPop);
    hide(JoinPop);
    hide(JoinPopindi);
}

void MainSC::GoQBoxNo() { hide(GoQBox); }

void MainSC::PWSearch() {
    hide(main);
    show(PWSearchPop);
}

void MainSC::JoinClick() {
    hide(main);
    show(JoinPop);
}

}  // namespace sb
