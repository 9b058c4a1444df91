#include "services/find_and_play_sound.hpp"

#include "platform/world.hpp"

namespace sb {

void FindAndPlaySound::awake() {
    Object* found = world().find("SoundManager");
    soundMgr = found ? found->getComponent<SoundManager>() : nullptr;
    if (!soundMgr) world().log().line("FindAndPlaySound: no active SoundManager for " + object().name());
}

void FindAndPlaySound::PlayBtnSoundSelf() {
    if (SoundManager* s = soundMgr.get()) s->PlaySound();
}

}  // namespace sb
