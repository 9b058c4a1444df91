#pragma once
#include "platform/headless/headless_world.hpp"
#include "services/game_screen_view.hpp"
#include "services/sound_objects.hpp"
#include "support/memory_resources.hpp"
#include "support/world_fixture.hpp"

#include <string>
#include <vector>

namespace sb::test {

// Integer draws scripted by the test, with the range each one was asked in recorded,
// so a test can also check the bounds a game draws in.
class RecordingScript : public ScriptedRandom {
public:
    using ScriptedRandom::ScriptedRandom;
    struct Asked {
        std::int32_t lo, hi;  // the closed range of one integer draw
        bool operator==(const Asked&) const = default;
    };
    std::vector<Asked> asked;

protected:
    std::int32_t drawInt(std::int32_t lo, std::int32_t hi) override {
        asked.push_back({lo, hi});
        return ScriptedRandom::drawInt(lo, hi);
    }
};

// One game screen built headless on its own, over tables and pictures the test writes, with
// the screen's sound object and every random draw scripted (FALLBACKSEED: draws past the script
// come from a seeded source). Time runs from the start; there is no start popup.
class GameScreenTest : public ::testing::Test {
protected:
    explicit GameScreenTest(std::optional<std::uint64_t> fallbackSeed = std::nullopt);

    // Builds the screen, sets the level and shows it, which runs the game's creation step.
    void open(GameScreen (*build)(World&, Object&), int level);

    World& world() { return *hw_.world; }
    RecordingAudio& audio() { return *hw_.audio; }
    RecordingLog& log() { return *hw_.log; }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world().frame(dt);
    }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    Object& board() { return *screen_.view.board; }
    Object& panel() { return *screen_.view.panel; }
    // Presses like a finger: nothing happens unless the button is shown and enabled.
    bool press(Object& o);
    int marks(const std::string& name) const;
    std::size_t sounds(const std::string& clip) const { return hw_.audio->oneShots("sounds/" + clip).size(); }

    MemoryResources* resources = nullptr;
    RecordingScript* random = nullptr;
    GameScreen screen_;

private:
    HeadlessWorld hw_;
};

}  // namespace sb::test
