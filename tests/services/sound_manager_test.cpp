#include "services/sound_manager.hpp"

#include "services/find_and_play_sound.hpp"
#include "services/sound_clips.hpp"
#include "support/world_fixture.hpp"

#include <functional>

namespace sb {
namespace {

class SoundManagerTest : public test::WorldTest {
protected:
    // The screen's sound object; WITH_SOURCE false leaves out its audio source.
    SoundManager& build(bool withSource = true) {
        World::BuildScope scope(world());
        Object& o = world().create("SoundManager");
        if (withSource) o.addComponent<AudioSource>();
        auto& s = o.addComponent<SoundManager>();
        s.btnsound = clips::click();
        s.oSound = clips::right();
        s.xSound = clips::wrong();
        return s;
    }
    std::vector<std::string> playedPaths() const {
        std::vector<std::string> out;
        for (auto& p : hw_.audio->played())
            if (p.kind == RecordingAudio::Played::Kind::OneShot) out.push_back(p.clip.path);
        return out;
    }
};

TEST_F(SoundManagerTest, EachOperationPlaysItsClipOnce) {
    const AudioClip chime{"sounds/chime", 0.3f};
    struct Case {
        const char* operation;
        std::function<void(SoundManager&)> call;
        std::string path;
    } cases[] = {
        {"PlayOSound", [](SoundManager& s) { s.PlayOSound(); }, "sounds/right"},
        {"PlayXSound", [](SoundManager& s) { s.PlayXSound(); }, "sounds/wrong"},
        {"PlaySound", [](SoundManager& s) { s.PlaySound(); }, "sounds/click"},
        {"PlayBtnSound", [&](SoundManager& s) { s.PlayBtnSound(chime); }, "sounds/chime"},
    };
    SoundManager& sounds = build();
    for (const Case& c : cases) {
        audio().clear();
        c.call(sounds);
        EXPECT_EQ(playedPaths(), std::vector<std::string>{c.path}) << c.operation;
    }
    EXPECT_FALSE(audio().musicPlaying()) << "effects never touch the music";
}

TEST_F(SoundManagerTest, EffectsWithinAClipsLengthOverlapInsteadOfRestarting) {
    struct Case {
        float gap;
        int sounding;
    } cases[] = {{0.2f, 2}, {0.5f, 2}, {0.7f, 1}};  // the right-answer clip lasts 0.6 s
    SoundManager& sounds = build();
    for (const Case& c : cases) {
        audio().clear();
        sounds.PlayOSound();
        seconds(c.gap);
        sounds.PlayOSound();
        EXPECT_EQ(audio().mostOverlapping("sounds/right"), c.sounding) << "gap " << c.gap;
    }
    audio().clear();
    sounds.PlaySound();
    sounds.PlayOSound();
    EXPECT_EQ(playedPaths(), (std::vector<std::string>{"sounds/click", "sounds/right"})) << "a click does not cut the chime";
}

TEST_F(SoundManagerTest, WithoutAnAudioSourceItSaysSoAndStaysSilent) {
    SoundManager& sounds = build(false);
    EXPECT_TRUE(log().contains("SoundManager: no audio source on SoundManager, effects stay silent"));
    sounds.PlayOSound();
    sounds.PlayBtnSound(clips::click());
    EXPECT_TRUE(audio().played().empty());
}

TEST_F(SoundManagerTest, TheRelayPlaysTheClickOfTheActiveSoundObject) {
    SoundManager& sounds = build();
    auto& relay = world().create("exitBtn").addComponent<FindAndPlaySound>();
    EXPECT_EQ(relay.soundMgr.get(), &sounds);
    relay.PlayBtnSoundSelf();
    EXPECT_EQ(playedPaths(), std::vector<std::string>{"sounds/click"});
}

TEST_F(SoundManagerTest, TheRelayStaysSilentWhenNoSoundObjectIsActive) {
    SoundManager& sounds = build();
    sounds.object().setActive(false);
    auto& relay = world().create("exitBtn").addComponent<FindAndPlaySound>();
    EXPECT_TRUE(log().contains("FindAndPlaySound: no active SoundManager for exitBtn"));
    relay.PlayBtnSoundSelf();
    EXPECT_TRUE(audio().played().empty());
}

}  // namespace
}  // namespace sb
