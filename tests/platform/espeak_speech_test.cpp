#include "platform/espeak/espeak_speech.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace sb {
namespace {

// Everything made for the latest text, waiting while more comes (up to a few seconds).
std::vector<std::int16_t> madeFor(EspeakSpeech& speech) {
    std::vector<std::int16_t> all;
    int quiet = 0;
    for (int i = 0; i < 1000 && quiet < 50; ++i) {
        if (auto sound = speech.takeSound()) {
            all.insert(all.end(), sound->samples.begin(), sound->samples.end());
            quiet = 0;
        } else if (!all.empty()) {
            ++quiet;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return all;
}

TEST(EspeakSpeech, AKoreanSentenceBecomesSpeechThatIsHeardAndAStopDropsWhatIsLeft) {
    EspeakSpeech speech;
    ASSERT_TRUE(speech.hasKoreanVoice()) << "the Korean voice of espeak-ng-data is installed";
    speech.say("오늘도 즐겁고 건강한 하루 보내세요.");
    const std::vector<std::int16_t> samples = madeFor(speech);
    ASSERT_GT(samples.size(), 22050u) << "more than a second of speech";
    long loudest = 0;
    for (std::int16_t s : samples) loudest = std::max(loudest, std::labs(s));
    EXPECT_GT(loudest, 3000) << "not silence";

    speech.say("가는 말이 고와야 오는 말이 곱다. 낮말은 새가 듣고 밤말은 쥐가 듣는다.");
    speech.stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(speech.takeSound()) << "nothing of a stopped text is handed over";
}

}  // namespace
}  // namespace sb
