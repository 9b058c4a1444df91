#pragma once
#include "platform/headless/headless_world.hpp"
#include "platform/world.hpp"

#include <gtest/gtest.h>

namespace sb::test {

constexpr float kFrame = 1.0f / 60.0f;

// A fresh headless world per test, fixed frame time. Tests that script random draws
// pass a ScriptedRandom and say which draws they script.
class WorldTest : public ::testing::Test {
protected:
    explicit WorldTest(std::unique_ptr<Random> random = nullptr, std::unique_ptr<Resources> resources = nullptr) {
        HeadlessOptions options;
        options.random = std::move(random);
        options.resources = std::move(resources);
        hw_ = makeHeadlessWorld(std::move(options));
    }
    World& world() { return *hw_.world; }
    RecordingAudio& audio() { return *hw_.audio; }
    RecordingLog& log() { return *hw_.log; }
    RecordingUrlOpener& urls() { return *hw_.urls; }
    RecordingSpeech& speech() { return *hw_.speech; }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world().frame(dt);
    }
    void seconds(float s, float dt = kFrame) { frames(static_cast<int>(s / dt + 0.5f), dt); }

    HeadlessWorld hw_;
};

}  // namespace sb::test
