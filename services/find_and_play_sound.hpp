#pragma once
#include "platform/behaviour.hpp"
#include "platform/ref.hpp"
#include "services/sound_manager.hpp"

namespace sb {

// A button relay that plays the click of the screen's "SoundManager".
class FindAndPlaySound : public Behaviour {
public:
    Ref<SoundManager> soundMgr;

    void awake() override;
    void PlayBtnSoundSelf();
};

}  // namespace sb
