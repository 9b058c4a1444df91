#pragma once
#include "account/login_manager.hpp"
#include "platform/world.hpp"
#include "shell/join_pop.hpp"
#include "shell/main_sc.hpp"
#include "shell/ui_manager.hpp"

namespace sb {

// The title scene's behaviours, which its panels wire their buttons to.
struct TitleBehaviours {
    MainSC& mainSC;
    UIManager& uiManager;
    JoinPop& joinPop;
    LoginManager& signIn;  // the sign-in form
    LoginManager& join;    // the new member's form
};

// The join popup "JoinPop" (hidden) with its agreement page and member-information page;
// returns its behaviour, which the rest of the scene binds to.
JoinPop& buildJoinPopup(World& world, Object& canvas, MainSC& mainSC, LoginManager& join);
// The main panel with the sign-in screen and the registration screen.
void buildMainPanel(World& world, Object& canvas, const TitleBehaviours& b);
// The page that says how a forgotten PIN is reset.
void buildPasswordHelp(World& world, Object& canvas, MainSC& mainSC);
// The boxes over everything: go-back question, notices, quit question, alert and the waiting box.
void buildTitleBoxes(World& world, Object& canvas, const TitleBehaviours& b);

}  // namespace sb
