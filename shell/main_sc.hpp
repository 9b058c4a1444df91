#pragma once
#include "platform/behaviour.hpp"
#include "platform/object.hpp"

namespace sb {

// The title scene's controller: the main panel, the password-search popup, the join popup
// and the box that asks before going back to the main panel.
class MainSC : public Behaviour {
public:
    Ref<Object> main;
    Ref<Object> PWSearchPop;
    Ref<Object> GoQBox;
    Ref<Object> JoinPop;
    Ref<Object> JoinPopindi;

    // Opens the main menu without the account service.
    void MainMenuGo();
    void MainGo();
    void GoQBoxYes();
    void GoQBoxNo();
    void PWSearch();
    void JoinClick();
};

}  // namespace sb
