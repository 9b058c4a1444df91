#include "shell/ui_manager.hpp"

#include "platform/world.hpp"
#include "shell/panels.hpp"

namespace sb {

UIManager* UIManager::instance(const World& world) { return world.instance<UIManager>(); }

void UIManager::awake() {
    if (!instance(world())) {
        world().setInstance(this);
        return;
    }
    world().log().line("Instance already exists, destroying object!");
    world().destroy(*this);
}

void UIManager::LoginScreen() { switchPanel(registerUI, loginUI); }

void UIManager::RegisterScreen() { switchPanel(loginUI, registerUI); }

}  // namespace sb
