#include "app/command_line.hpp"

#include <gmock/gmock.h>

#include <vector>

namespace sb {
namespace {

using ::testing::HasSubstr;

CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "sarangbang");
    return parseCommandLine(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

TEST(CommandLine, ReadsTheLargestSeedAndAWindowSize) {
    EXPECT_EQ(parse({"--seed", "18446744073709551615"}).seed, 18446744073709551615ull);
    CommandLine window = parse({"--window", "720x1280"});
    EXPECT_EQ(window.windowWidth, 720);
    EXPECT_EQ(window.windowHeight, 1280);
    EXPECT_EQ(parse({"--frames", "1"}).frames, 1);
    EXPECT_EQ(parse({}).frames, 0) << "without it the window stays until it is closed";
    EXPECT_EQ(parse({"--headless", "--screen", "1440x2960"}).screen, (std::pair{1440, 2960}));
    EXPECT_FALSE(parse({"--headless"}).screen) << "without it a headless run lays out for 1080 x 1920";
}

TEST(CommandLine, ABadNumberNamesItsFlagAndWhatIsWanted) {
    struct Case {
        std::vector<const char*> args;
        const char* says;
    } cases[] = {
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number from 0 to 18446744073709551615, got"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", ""}, "--seed needs a whole number"},
        {{"--window", "540x960junk"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "540x"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", " 540x960"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "99999999999x960"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "+540x960"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "50x960"}, "--window is too small"},
        {{"--screen", "1440x"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "8000x2960"}, "--screen needs WIDTHxHEIGHT in pixels, each up to 4096"},
        {{"--screen", "1440x2960"}, "--screen is for --headless"},
        {{"--frames", "0"}, "--frames needs a whole number from 1"},
        {{"--frames", "1e3"}, "--frames needs a whole number from 1"},
        {{"--frames", "99999999999"}, "--frames needs a whole number from 1"},
    };
    for (const auto& c : cases) {
        try {
            parse(c.args);
            ADD_FAILURE() << c.args[0] << " " << c.args[1] << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.says)) << c.args[1];
        }
    }
}

}  // namespace
}  // namespace sb
