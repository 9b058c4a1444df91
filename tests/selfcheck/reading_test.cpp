#include "platform/sdl/font_measure.hpp"
#include "platform/shown_texts.hpp"
#include "selfcheck/reading_check.hpp"
#include "services/appearance_choice.hpp"
#include "support/memory_resources.hpp"
#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace sb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* kHeader = "TitleNum,CreNum,Title,Category,SubClass,Text\n";

// Topic 1 is a category block, a paragraph, a sub-heading block and a paragraph, with a row of an
// unknown kind between; its later rows carry another title. Topic 2 has one sub-heading block.
const char* kRows =
    "1,1,기억 지키기,즐기기,걷기,많이 걸으세요.\n"
    "1,4,딴 제목,,,물을 드세요.\n"
    "2,3,약 이야기,,깜빡했을 때,두 번 드시지 마세요.\n"
    "1,7,딴 제목,,,보이지 않는 줄\n"
    "1,2,딴 제목,,읽기,신문을 읽으세요.\n"
    "1,4,딴 제목,,,사람을 만나세요.\n";

std::unique_ptr<test::MemoryResources> withReading(const std::string& rows) {
    auto r = std::make_unique<test::MemoryResources>();
    r->tables["reqdata"] = kHeader + rows;
    return r;
}

class Reading : public test::MainMenuSceneTest {
protected:
    explicit Reading(const std::string& rows = kRows) : MainMenuSceneTest(nullptr, withReading(rows)) {
        press("referRoomBtn");
        press("reqPopBtn");
    }
    void choose(int topic) {
        press("reqPop/card/topic" + std::to_string(topic) + "Btn");
        frames(2);
    }
    std::vector<std::string> blocks() {
        std::vector<std::string> out;
        for (const auto& block : at("reqPop1/page/content").children()) {
            std::string line = block->name() + ":";
            for (const auto& part : block->children()) line += " " + part->name() + "=" + part->getComponent<Text>()->text();
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(Reading, BlocksFollowTheTableUnderTheirCategoryAndSubHeadingAndTheTitleIsTheFirstRows) {
    choose(1);
    EXPECT_TRUE(active("reqPop1"));
    EXPECT_THAT(blocks(), ElementsAre("set1 0: Category1 0=즐기기 SubClass1 0=- 걷기 Text1 0=많이 걸으세요.",
                                      "set4 1: Text4 1=물을 드세요.",
                                      "set2 4: SubClass2 4=- 읽기 Text2 4=신문을 읽으세요.",
                                      "set4 5: Text4 5=사람을 만나세요."));
    EXPECT_EQ(text("reqPop1/titleBar/reqTitle"), "기억 지키기");
    // Top to bottom in row order, each below the one before.
    std::vector<float> tops;
    for (const auto& block : at("reqPop1/page/content").children()) tops.push_back(block->worldRect().cy);
    EXPECT_TRUE(std::is_sorted(tops.rbegin(), tops.rend()));
}

// The green category over the black sub-heading over the paragraph, at every text size.
TEST_F(Reading, TheCategoryReadsLargerThanItsSubHeadingAndTheSubHeadingThanItsTextAtEveryTextSize) {
    FontMeasure measure;
    world().setTextMeasure(&measure);
    choose(1);
    for (int size = 0; size <= kLargestTextSize; ++size) {
        SCOPED_TRACE(size);
        applyAppearance(world(), size, false);
        frames(1);
        std::vector<float> drawn;
        for (const auto& part : at("reqPop1/page/content").children().front()->children())
            drawn.push_back(fitLabel(*part, *part->getComponent<Text>(), measure).size);
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_GT(drawn[0], drawn[1] * 1.1f) << "the category over the sub-heading";
        EXPECT_GT(drawn[1], drawn[2] * 1.1f) << "the sub-heading over the text";
    }
    world().setTextMeasure(nullptr);
}

TEST_F(Reading, TheOtherTopicReplacesTheBlocksAndTheTitle) {
    choose(1);
    press("reqPop1/titleBar/closeBtn");
    EXPECT_FALSE(active("reqPop1"));
    EXPECT_TRUE(active("reqPop"));
    choose(2);
    EXPECT_THAT(blocks(), ElementsAre("set3 2: SubClass3 2=- 깜빡했을 때 Text3 2=두 번 드시지 마세요."));
    EXPECT_EQ(text("reqPop1/titleBar/reqTitle"), "약 이야기");
}

class DamagedReading : public Reading {
protected:
    DamagedReading() : Reading("하나,1,제목,가,나,다\n") {}
};

TEST_F(DamagedReading, ATopicTheTableCannotGiveSaysSo) {
    choose(1);
    EXPECT_TRUE(active("reqPop1/loadFail"));
    EXPECT_THAT(blocks(), IsEmpty());
}

std::vector<std::string> problemsWith(const std::string& rows) {
    test::MemoryResources resources;
    resources.tables["reqdata"] = kHeader + rows;
    ResourceCheck check(resources);
    checkReadingTable(check);
    std::vector<std::string> out;
    for (const CheckProblem& p : check.problems()) out.push_back(describe(p));
    return out;
}

TEST(ReadingTable, ShownCellsMustBeWordsAndEachTopicTitled) {
    EXPECT_THAT(problemsWith(kRows),
                ElementsAre("reqdata row 3 column \"CreNum\": block kind 7 shows nothing; the kinds are 1 to 4"));
    const std::string topic2 = "2,4,약 이야기,,,드세요.\n";
    EXPECT_THAT(problemsWith("1,2,기억,,1899,전화하세요.\n1,1,기억,,걷기,걸으세요.\n" + topic2),
                ElementsAre("reqdata row 0 column \"SubClass\": \"1899\" reads as a number; write it as words",
                            "reqdata row 1 column \"Category\": empty, but block kind 1 shows it"));
    EXPECT_THAT(problemsWith("1,4,,,,걸으세요.\n" + topic2 + "3,4,셋,,,글\n"),
                ElementsAre("reqdata row 0 column \"Title\": the first row of topic 1 gives its title",
                            "reqdata row 2 column \"TitleNum\": topic 3 has no button; they are 1 and 2"));
    EXPECT_THAT(problemsWith(topic2), ElementsAre("reqdata column \"TitleNum\": topic 1 has no rows"));
}

}  // namespace
}  // namespace sb
