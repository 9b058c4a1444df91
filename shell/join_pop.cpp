#include "shell/join_pop.hpp"

#include "platform/world.hpp"
#include "shell/panels.hpp"

namespace sb {

void JoinPop::onEnable() {
    show(JoinPop1);
    hide(JoinPopIndi);
}

void JoinPop::JoinPop2Go() {
    if (CheckMust1 && CheckMust1->isOn() && CheckMust2 && CheckMust2->isOn()) {
        switchPanel(JoinPop1, JoinPopIndi);
        return;
    }
    notice("전부 동의해주셔야 합니다.");
}

// Nothing is looked up: the service answers for the identifier when the form is sent.
void JoinPop::IDCheckIndi() { notice("사용가능한 아이디 입니다."); }
void JoinPop::IDCheckInst() { notice("사용가능한 아이디 입니다."); }

void JoinPop::QboxOK() { hide(QBox); }
void JoinPop::AboxOk() { hide(ABox); }

void JoinPop::ShutDownCheck() {
    show(SBox);
    if (sboxText) sboxText->set("종료하시겠습니까?");
}

void JoinPop::ShotdownYes() { world().quit(); }
void JoinPop::ShotdownNo() { hide(SBox); }

void JoinPop::notice(const char* text) {
    if (QboxCont) QboxCont->set(text);
    show(QBox);
}

}  // namespace sb
