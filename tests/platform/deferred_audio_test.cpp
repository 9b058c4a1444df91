#include "platform/deferred_audio.hpp"
#include "platform/headless/recording_audio.hpp"

#include <gtest/gtest.h>

namespace sb {
namespace {

using Kind = RecordingAudio::Played::Kind;

class DeferredAudioTest : public ::testing::Test {
protected:
    DeferredAudio audio{[this] {
        ++opened;
        auto device = std::make_unique<RecordingAudio>();
        played = device.get();
        return device;
    }};
    int opened = 0;
    RecordingAudio* played = nullptr;
    const AudioClip click{"sounds/click", 0.2f}, title{"sounds/title", 30}, lobby{"sounds/lobby", 40};
};

TEST_F(DeferredAudioTest, OpensOnceWhenAskedAndThenStartsTheLastMusicAskedFor) {
    audio.playOneShot(click, 1);
    audio.playMusic(title, true, 0.5f);
    audio.playMusic(lobby, true, 0.5f);
    EXPECT_EQ(opened, 0) << "nothing opens the device but open()";
    EXPECT_TRUE(audio.musicPlaying()) << "the music counts as playing for whoever asked for it";

    audio.open();
    audio.open();
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(played->played().size(), 1u) << "the one-shot before the first frame is dropped";
    EXPECT_EQ(played->played()[0].kind, Kind::MusicPlay);
    EXPECT_EQ(played->musicClip(), lobby);

    audio.playOneShot(click, 1);
    audio.stopMusic();
    EXPECT_EQ(played->oneShots("sounds/click").size(), 1u);
    EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(DeferredAudioTest, LevelsSetBeforeTheDeviceOpensHoldWhenItDoes) {
    audio.setLevels({0.3f, 0.6f, 1});
    audio.playMusic(title, true, 0.5f);
    audio.queueVoice({{1, 2, 3}, 22050});
    audio.open();
    EXPECT_EQ(played->levels(), (AudioLevels{0.3f, 0.6f, 1}));
    EXPECT_FLOAT_EQ(played->musicVolume(), 0.15f);
    EXPECT_TRUE(played->ofKind(Kind::VoiceQueue).empty()) << "speech before the first frame is dropped";
}

TEST_F(DeferredAudioTest, MusicStoppedOrPausedBeforeTheDeviceOpensNeverStarts) {
    for (void (DeferredAudio::*quiet)() : {&DeferredAudio::stopMusic, &DeferredAudio::pauseMusic}) {
        DeferredAudio fresh{[this] {
            auto device = std::make_unique<RecordingAudio>();
            played = device.get();
            return device;
        }};
        fresh.playMusic(title, true, 1);
        (fresh.*quiet)();
        EXPECT_FALSE(fresh.musicPlaying());
        fresh.open();
        EXPECT_TRUE(played->played().empty());
    }
}

}  // namespace
}  // namespace sb
