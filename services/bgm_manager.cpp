#include "services/bgm_manager.hpp"

#include "platform/world.hpp"

namespace sb {

void BgmManager::awake() {
    bgmManager = object().getComponent<AudioSource>();
    if (!bgmManager) world().log().line("BgmManager: no audio source on " + object().name() + ", music stays silent");
}

void BgmManager::ChangeBGMForGame() {
    AudioSource* source = bgmManager.get();
    if (!source) return;
    source->stop();
    source->clip = gameBGM;
    source->play();
}

void BgmManager::ChangeBGMForLobby() {
    if (AudioSource* source = bgmManager.get()) source->stop();
}

void BgmManager::StopBGM(bool onOff) {
    if (AudioSource* source = bgmManager.get()) source->pause();
}

}  // namespace sb
