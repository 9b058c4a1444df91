#include "services/sound_clips.hpp"

#include "platform/resources.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace sb {
namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint64_t little(const std::string& bytes, std::size_t at, int count) {
    std::uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return v;
}

// Seconds of a PCM WAV file: the data chunk's size over the byte rate of its format chunk.
double wavSeconds(const std::string& b) {
    double byteRate = 0, dataBytes = 0;
    for (std::size_t at = 12; at + 8 <= b.size(); at += 8 + little(b, at + 4, 4)) {
        std::string id = b.substr(at, 4);
        if (id == "fmt ") byteRate = static_cast<double>(little(b, at + 16, 4));
        if (id == "data") dataBytes = static_cast<double>(little(b, at + 4, 4));
    }
    return byteRate > 0 ? dataBytes / byteRate : -1;
}

// Seconds of an Ogg Vorbis file: the last page's sample position over the rate in the identification header.
double oggSeconds(const std::string& b) {
    std::size_t id = b.find("\x01vorbis");
    std::size_t last = b.rfind("OggS");
    if (id == std::string::npos || last == std::string::npos) return -1;
    double rate = static_cast<double>(little(b, id + 12, 4));
    return static_cast<double>(little(b, last + 6, 8)) / rate;
}

TEST(SoundClipsTest, EveryShippedClipNamesAFileOfItsLength) {
    FolderResources resources(defaultResourceRoot());
    for (const AudioClip& clip : {clips::right(), clips::wrong(), clips::click(), clips::gameBgm()}) {
        std::filesystem::path file = resources.file(clip.path);
        ASSERT_TRUE(std::filesystem::exists(file)) << clip.path;
        std::string bytes = readFile(file);
        double seconds = file.extension() == ".ogg" ? oggSeconds(bytes) : wavSeconds(bytes);
        EXPECT_NEAR(seconds, clip.length, 0.005) << clip.path;
    }
}

}  // namespace
}  // namespace sb
