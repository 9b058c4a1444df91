#pragma once
#include "platform/behaviour.hpp"
#include "platform/object.hpp"

namespace sb {

// Switches the title scene between its sign-in and registration screens. One manager is in
// use per world (its class-wide instance); a second one removes itself.
class UIManager : public Behaviour {
public:
    Ref<Object> loginUI;
    Ref<Object> registerUI;

    // The manager in use in WORLD, or nullptr.
    static UIManager* instance(const World& world);

    void awake() override;
    void LoginScreen();
    void RegisterScreen();
};

}  // namespace sb
