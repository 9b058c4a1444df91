#pragma once
#include "platform/behaviour.hpp"
#include "shell/join_pop.hpp"
#include "shell/main_sc.hpp"

namespace sb {

// The back key on a title-scene panel: while it is held, ask to quit (shutDown) or ask to
// go back to the main panel. Both only show a box, so holding it changes nothing further.
class BackEscape : public Behaviour {
public:
    bool shutDown = false;
    Ref<MainSC> _ms;
    Ref<JoinPop> _jp;

    void update() override;
};

}  // namespace sb
