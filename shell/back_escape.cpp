#include "shell/back_escape.hpp"

#include "platform/world.hpp"

namespace sb {

void BackEscape::update() {
    if (!world().input().keyHeld("Escape")) return;
    if (shutDown) {
        if (JoinPop* jp = _jp.get()) jp->ShutDownCheck();
    } else if (MainSC* ms = _ms.get()) {
        ms->MainGo();
    }
}

}  // namespace sb
