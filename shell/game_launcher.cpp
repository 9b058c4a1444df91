#include "shell/game_launcher.hpp"

#include "platform/world.hpp"
#include "services/read_aloud.hpp"
#include "services/ui_builders.hpp"

#include <exception>
#include <string>

namespace sb {

void GameLauncher::ensureScreen() {
    if (!buildScreen) return;
    auto build = std::move(buildScreen);
    buildScreen = nullptr;
    // The game wakes when its panel is first shown, not while the screen is being put together.
    World::BuildScope scope(world());
    GameScreen screen = build();
    panel_ = screen.view.panel;
    gamePopUp_ = screen.view.gamePopUp;
    game_ = screen.game;
    prepare_ = std::move(screen.prepare);
    tutorialText_ = screen.tutorialText;
    ui::buttonOf(ui::withClick(*screen.view.backBtn)).onClick.bind(*this, &GameLauncher::Leave);
    ui::buttonOf(ui::withClick(*screen.view.exitBtn)).onClick.bind(*this, &GameLauncher::Leave);
    ui::buttonOf(ui::withClick(*screen.view.retryBtn)).onClick.bind(*this, &GameLauncher::Retry);
    ui::buttonOf(ui::withClick(*screen.view.loadFailBackBtn)).onClick.bind(*this, &GameLauncher::Leave);
}

void GameLauncher::showInstruction() {
    if (!startPopUp) return;
    // The popup opens on its instruction card even if the how-to card was left open last time.
    if (startPopUp->startPopUp) startPopUp->startPopUp->setActive(true);
    if (startPopUp->Tutorial) startPopUp->Tutorial->setActive(false);
    if (rulesText && game_) rulesText->set(game_->roundRules());
    if (paceText && game_) paceText->set(game_->paceLine());
    startPopUp->SetGameTitle(level_ == 2 && hardGameNo ? hardGameNo : gameNo);
    if (tutorialText_) (startPopUp.get()->*tutorialText_)();
    // An instruction of the game's own goes on the how-to card too, whose general text speaks of
    // answer buttons such a game may not have.
    if (!instruction.empty()) {
        if (startPopUp->popUpText) startPopUp->popUpText->set(instruction);
        if (startPopUp->tutoPopUpText) startPopUp->tutoPopUpText->set(instruction);
    }
    if (ReadAloud* reader = ReadAloud::of(world()); reader && startPopUp->popUpText)
        reader->Say(startPopUp->popUpText->text());
}

bool GameLauncher::open() {
    try {
        if (prepare_) prepare_(level_);
    } catch (const std::exception& e) {
        world().log().line("game set-up stopped: " + std::string(e.what()));
        if (!game_) {
            // Nothing can show the notice: stay in the group rather than on an empty panel.
            if (group) group->setActive(true);
            return false;
        }
        game_->cannotGiveQuestion(e.what());
    }
    // A first showing runs the game's creation step, which reports its own failure.
    if (panel_) panel_->setActive(true);
    return !(game_ && game_->questionFailed());
}

void GameLauncher::Launch(int level) {
    ensureScreen();
    level_ = level;
    if (group) group->setActive(false);
    if (gamePopUp_) gamePopUp_->setActive(false);
    if (!open()) return;
    showInstruction();
    if (bgm) bgm->ChangeBGMForGame();
}

void GameLauncher::Retry() {
    if (gamePopUp_) gamePopUp_->setActive(false);
    // Hiding and showing the panel drops the old round's waits before the new round begins.
    if (panel_) panel_->setActive(false);
    if (open()) showInstruction();
}

void GameLauncher::LeaveFromInstruction() {
    if (panel_ && panel_->activeSelf()) Leave();
}

void GameLauncher::Leave() {
    if (game_) game_->leaveRound();
    if (panel_) panel_->setActive(false);
    if (startPopUp && startPopUp->object().activeSelf()) startPopUp->GameStart();
    world().time().timeScale = 1;
    if (ReadAloud* reader = ReadAloud::of(world())) reader->Stop();
    if (group) group->setActive(true);
    if (bgm) bgm->ChangeBGMForLobby();
}

}  // namespace sb
