#pragma once
#include "platform/world.hpp"
#include "services/round_frame.hpp"
#include "services/sound_manager.hpp"

#include <cstdint>
#include <string>

namespace sb {

class BandiObject;

// The pop-up game: a firefly pops up at a random place at a fixed interval and flies off again
// soon; a tap catches it. At the hard level about half the pop-ups are bats, which cost points.
// The pop-ups are children of this behaviour's own object, placed in its local units, in a 3-D
// play space: the main camera draws them, and its ray through the finger finds the one tapped.
class GameSC6 : public RoundGame {
public:
    static constexpr float kRoundSeconds = 90;
    static constexpr const char* kTargetPicture = "Game_Img/Bandi/firefly";
    static constexpr const char* kDecoyPicture = "Game_Img/Bandi/bat";

    std::int32_t addScore = 30;  // the level's step: 30 easy, 50 hard
    float respawnTime = 4;       // seconds between pop-ups
    float coolTime = 0;          // seconds since the last pop-up
    Template target;             // the firefly; its copies carry a BandiObject
    Template pariObj;            // the bat of the hard level, also with a BandiObject
    Ref<Object> realtarget;      // the copy popped up last
    // Shown over the empty sky as a round begins, telling what is coming; it hides itself.
    Template readyIllu;
    Ref<SoundManager> soundMgr;

    void awake() override;
    void GameEasy();
    void GameHard();
    // Takes the last pop-up away and sets the score and the interval back; the clock stays.
    void GameBack();
    // What the screen runs at every opening: a clean board and a new round at the level set.
    void ResetGame();
    std::string roundRules() const override;
    // What a tap on a firefly gives and one on a bat costs: addScore, or one in a round without
    // a clock, whose score counts the fireflies caught.
    std::int32_t tapStep() const { return timed() ? addScore : 1; }

protected:
    RoundVariant variant() const override { return RoundVariant::Touch; }
    std::string bestScoreName() const override { return "Bandi"; }
    std::string timePrefix() const override { return "시간 : "; }
    float roundSeconds() const override { return kRoundSeconds; }
    void runUntimedWork() override;
    void advanceTimers(float deltaTime) override;

private:
    // Clock at the full round, score 0, and the level's step and interval.
    void chooseLevel(std::int32_t level, std::int32_t points, float interval);
    void popUp(const Template& kind, const char* name, float distTime);
    // The pop-up whose body the camera's ray through canvas point AT hits first, if any.
    BandiObject* popUpAt(Vec2 at) const;
    Ref<Object> ready_;  // this round's ready card
};

}  // namespace sb
