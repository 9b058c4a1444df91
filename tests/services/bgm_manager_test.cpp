#include "services/bgm_manager.hpp"

#include "services/sound_clips.hpp"
#include "support/world_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using Kind = RecordingAudio::Played::Kind;
using ::testing::ElementsAre;

class BgmManagerTest : public test::WorldTest {
protected:
    BgmManager& build() {
        World::BuildScope scope(world());
        Object& o = world().create("BGM");
        o.addComponent<AudioSource>();
        auto& bgm = o.addComponent<BgmManager>();
        bgm.gameBGM = clips::gameBgm();
        bgm.lobbyBGM = {"sounds/lobby_bgm", 30};
        return bgm;
    }
    std::vector<std::string> journal() const {
        std::vector<std::string> out;
        for (auto& p : hw_.audio->played()) {
            switch (p.kind) {
            case Kind::MusicPlay: out.push_back("play " + p.clip.path); break;
            case Kind::MusicStop: out.push_back("stop"); break;
            case Kind::MusicPause: out.push_back("pause"); break;
            case Kind::OneShot: out.push_back("one-shot " + p.clip.path); break;
            }
        }
        return out;
    }
};

TEST_F(BgmManagerTest, GameMusicStartsFromTheBeginningAfterEveryKindOfPause) {
    BgmManager& bgm = build();
    bgm.ChangeBGMForGame();
    EXPECT_TRUE(audio().musicPlaying());
    bgm.StopBGM(true);
    EXPECT_FALSE(audio().musicPlaying());
    bgm.ChangeBGMForGame();
    bgm.StopBGM(false);
    EXPECT_FALSE(audio().musicPlaying()) << "the argument is ignored: every call pauses";
    bgm.ChangeBGMForGame();
    EXPECT_TRUE(audio().musicPlaying());
    EXPECT_EQ(audio().musicClip(), clips::gameBgm());
    EXPECT_THAT(journal(), ElementsAre("stop", "play sounds/game_bgm", "pause",  //
                                       "stop", "play sounds/game_bgm", "pause",  //
                                       "stop", "play sounds/game_bgm"));
}

TEST_F(BgmManagerTest, LobbyOnlyStopsTheMusic) {
    BgmManager& bgm = build();
    bgm.ChangeBGMForGame();
    bgm.ChangeBGMForLobby();
    EXPECT_FALSE(audio().musicPlaying());
    EXPECT_THAT(journal(), ElementsAre("stop", "play sounds/game_bgm", "stop"));
}

}  // namespace
}  // namespace sb
