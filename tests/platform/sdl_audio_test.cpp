#include "platform/sdl/sdl_audio.hpp"

#include "platform/debug_log.hpp"
#include "platform/resources.hpp"
#include "support/test_paths.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace sb {
namespace {

// A WAV of silence, long enough that nothing ends while a test looks at it.
void writeSilence(const std::filesystem::path& file, int seconds) {
    const std::uint32_t rate = 22050, bytes = rate * 2 * seconds;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);  // a plain 16-bit mono PCM header
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    std::string zeros(bytes, '\0');
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_ / "sounds");
        writeSilence(dir_ / "sounds" / "long.wav", 20);
    }
    std::filesystem::path dir_ = test::freshTempDir("sdl-audio");
    FolderResources resources_{dir_};
    RecordingLog log_;
};

TEST_F(SdlAudioTest, WithoutASoundDeviceItLogsOnceAndEveryCallDoesNothing) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio audio(resources_, log_);
    EXPECT_TRUE(audio.silent());
    AudioClip clip{"sounds/long", 20};
    for (int i = 0; i < 5; ++i) {
        audio.playOneShot(clip, 1);
        audio.playMusic(clip, true, 0.5f);
        audio.pauseMusic();
        audio.stopMusic();
    }
    audio.playMusic(clip, false, 1);
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_EQ(audio.soundingOneShots(), 0);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("no sound device"), std::string::npos) << log_.lines()[0];
}

TEST_F(SdlAudioTest, OneShotsOverlapAndMusicPausesThenPlaysAgain) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(resources_, log_);
    ASSERT_FALSE(audio.silent()) << (log_.lines().empty() ? "" : log_.lines()[0]);
    AudioClip clip{"sounds/long", 20};
    for (int i = 0; i < 3; ++i) audio.playOneShot(clip, 0.5f);
    EXPECT_EQ(audio.soundingOneShots(), 3) << "each one-shot takes a channel of its own";

    audio.playMusic(clip, true, 0.8f);
    EXPECT_TRUE(audio.musicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.musicPlaying());
    audio.playMusic(clip, true, 0.8f);
    EXPECT_TRUE(audio.musicPlaying()) << "a play after a pause plays";
    audio.stopMusic();
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SdlAudioTest, LevelsScaleTheMusicPlayingAtOnceAndSpeechQueuesUntilStopped) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(resources_, log_);
    ASSERT_FALSE(audio.silent());
    audio.playMusic({"sounds/long", 20}, true, 0.8f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 102);
    audio.setLevels({0.5f, 1, 1});
    EXPECT_EQ(Mix_VolumeMusic(-1), 51) << "the music playing follows its level at once";
    audio.setLevels({0, 0, 0});
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);

    EXPECT_FALSE(audio.voiceSounding());
    audio.queueVoice({std::vector<std::int16_t>(22050 * 10, 1000), 22050});
    EXPECT_TRUE(audio.voiceSounding());
    audio.stopVoice();
    EXPECT_FALSE(audio.voiceSounding()) << "stopping drops what was still to be said";
    audio.queueVoice({std::vector<std::int16_t>(16000 * 10, 1000), 16000});
    EXPECT_TRUE(audio.voiceSounding()) << "speech at another rate plays too";
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SdlAudioTest, AMissingSoundIsReportedOnceAndPlaysNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(resources_, log_);
    ASSERT_FALSE(audio.silent());
    audio.playOneShot({"sounds/none", 1}, 1);
    audio.playOneShot({"sounds/none", 1}, 1);
    EXPECT_EQ(audio.soundingOneShots(), 0);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("sounds/none"), std::string::npos);
}

}  // namespace
}  // namespace sb
