#pragma once
#include "platform/audio.hpp"
#include "platform/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/ref.hpp"

namespace sb {

// The background music, on the audio source of its own object.
class BgmManager : public Behaviour {
public:
    Ref<AudioSource> bgmManager;
    AudioClip gameBGM;
    AudioClip lobbyBGM;  // a screen setting that no operation plays

    void awake() override;
    // Stops the music and starts gameBGM from its beginning.
    void ChangeBGMForGame();
    void ChangeBGMForLobby();
    // Pauses the music whatever ONOFF says: screens bind it with either value.
    void StopBGM(bool onOff);
};

}  // namespace sb
