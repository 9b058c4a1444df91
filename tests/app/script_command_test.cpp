#include "app/script_command.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::HasSubstr;

TEST(ScriptCommand, ReadsCountsFrameTimesAndSecondsWhateverTheLineEnd) {
    struct Case {
        const char* line;
        ScriptVerb verb;
        std::int64_t count;
        float frameTime;
    } cases[] = {
        {"frames 3", ScriptVerb::Frames, 3, kDefaultScriptFrame},
        {"frames 3\r", ScriptVerb::Frames, 3, kDefaultScriptFrame},
        {"  frames\t2 0.5 \r", ScriptVerb::Frames, 2, 0.5f},
        {"frames 1000000", ScriptVerb::Frames, kMaxScriptFrames, kDefaultScriptFrame},
        {"seconds 1.5\r", ScriptVerb::Frames, 90, kDefaultScriptFrame},
        {"seconds 0", ScriptVerb::Frames, 0, kDefaultScriptFrame},
        {"scene 1\r", ScriptVerb::LoadScene, 1, kDefaultScriptFrame},
        {"scene mainmenu\r", ScriptVerb::LoadScene, -1, kDefaultScriptFrame},
        {"# frames nan\r", ScriptVerb::Nothing, 0, kDefaultScriptFrame},
        {"\r", ScriptVerb::Nothing, 0, kDefaultScriptFrame},
    };
    for (const auto& c : cases) {
        ScriptCommand got = parseScriptLine(c.line);
        EXPECT_EQ(got.verb, c.verb) << c.line;
        EXPECT_EQ(got.count, c.count) << c.line;
        EXPECT_EQ(got.frameTime, c.frameTime) << c.line;
    }
    EXPECT_EQ(parseScriptLine("scene mainmenu\r").arg, "mainmenu");
    EXPECT_EQ(parseScriptLine("press a/b\r").arg, "a/b");
    ScriptCommand typed = parseScriptLine("type name  김 순자 \r");
    EXPECT_EQ(typed.arg, "name");
    EXPECT_EQ(typed.typed, " 김 순자 ") << "what is typed keeps its spaces";
    EXPECT_EQ(parseScriptLine("type name    ").typed, "   ");
    ScriptCommand drag = parseScriptLine("drag 100 200.5 300 -4\r");
    EXPECT_EQ(drag.verb, ScriptVerb::Drag);
    EXPECT_EQ(drag.point, (Vec2{100, 200.5f}));
    EXPECT_EQ(drag.to, (Vec2{300, -4}));
}

TEST(ScriptCommand, RefusesNumbersThatCannotBeRunAndSaysWhy) {
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {"frames 1e10", "frame count"},
        {"frames 1000001", "frame count"},
        {"frames 99999999999999999999999", "frame count"},
        {"frames nan", "frame count"},
        {"frames -1", "frame count"},
        {"frames 2.5", "frame count"},
        {"frames 1 -0.1", "frame time"},
        {"frames 1 nan", "frame time"},
        {"frames 1 0", "frame time"},
        {"frames 1 1e30", "frame time"},
        {"frames 1 inf", "frame time"},
        {"frames 1 2 3", "at most a frame time"},
        {"frames", "frames needs a count"},
        {"seconds 1e30", "seconds must be"},
        {"seconds -2", "seconds must be"},
        {"seconds nan", "expected a number for seconds"},
        {"seconds", "seconds needs one number"},
        {"tap 1 nan", "expected a number for Y"},
        {"tap 1e999 2", "expected a number for X"},
        {"tap 1e99 -0", "X must lie within"},
        {"drag 1 2 3", "drag needs X1 Y1 X2 Y2"},
        {"drag 1 2 3 1e99", "Y2 must lie within"},
        {"scene 99999999999", "no scene has the index"},
        {"press", "press needs a path"},
        {"where", "where needs a path"},
        {"jump 3", "unknown command jump"},
    };
    for (const auto& c : cases) {
        try {
            parseScriptLine(c.line);
            ADD_FAILURE() << c.line << " was accepted";
        } catch (const ScriptError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.says)) << c.line;
        }
    }
}

}  // namespace
}  // namespace sb
