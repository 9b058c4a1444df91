#include "selfcheck/article_check.hpp"
#include "selfcheck/article_shelf.hpp"
#include "support/memory_resources.hpp"
#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* kHeader = "Room,Article,CreNum,Title,Checked,Category,SubClass,Text\n";

// Room 1 holds article 3 (a category block and a paragraph) and, after room 2's article, article 1.
const char* kRows =
    "1,3,1,물 드시기,2026-12-01,물,자주,조금씩 드세요.\n"
    "1,3,4,,,,,의사와 상의하세요.\n"
    "2,2,2,기억 요령,2026-11-30,,적기,달력에 적으세요.\n"
    "1,1,3,잠 습관,2026-10-05,,낮잠,짧게 주무세요.\n";

std::unique_ptr<test::MemoryResources> withArticles(const std::string& rows) {
    auto r = std::make_unique<test::MemoryResources>();
    if (!rows.empty()) r->tables["articles"] = kHeader + rows;
    return r;
}

class Articles : public test::MainMenuSceneTest {
protected:
    explicit Articles(const std::string& rows = kRows) : MainMenuSceneTest(nullptr, withArticles(rows)) {
        press("referRoomBtn");
    }
    test::MemoryResources& resources() { return static_cast<test::MemoryResources&>(world().resources()); }
    std::vector<std::string> list(int room) {
        std::vector<std::string> out;
        for (const auto& b : at("referRoom" + std::to_string(room) + "/articleList/content").children())
            if (b->alive())
                out.push_back(b->name() + ": " + b->child("label")->getComponent<Text>()->text() + " / " +
                              b->child("note")->getComponent<Text>()->text());
        return out;
    }
    std::vector<std::string> blocks() {
        std::vector<std::string> out;
        for (const auto& block : at("articlePage/page/content").children()) {
            if (!block->alive()) continue;
            std::string line = block->name() + ":";
            for (const auto& part : block->children()) line += " " + part->getComponent<Text>()->text();
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(Articles, ARoomListsItsArticlesInTableOrderAndOneOpensInTheReadingPageWithItsDate) {
    press("referRoom/referRoom1Btn");
    EXPECT_THAT(list(1), ElementsAre("article3Btn: 물 드시기 / 2026년 12월 1일 확인",
                                     "article1Btn: 잠 습관 / 2026년 10월 5일 확인"));
    press("referRoom1/articleList/content/article3Btn");
    frames(2);
    EXPECT_TRUE(active("articlePage"));
    EXPECT_EQ(text("articlePage/titleBar/reqTitle"), "물 드시기");
    EXPECT_THAT(blocks(), ElementsAre("set1 0: 물 - 자주 조금씩 드세요.", "set4 1: 의사와 상의하세요.",
                                      "set4 note: 2026년 12월 1일에 마지막으로 확인한 내용입니다."));

    // Closing clears the page; the next article is read afresh and shows only its own blocks.
    press("articlePage/titleBar/closeBtn");
    frames(2);
    EXPECT_FALSE(active("articlePage"));
    EXPECT_THAT(blocks(), IsEmpty());
    resources().tables["articles"] = std::string(kHeader) + "1,1,2,잠 습관,2026-10-06,,낮잠,고친 글\n";
    press("referRoom1/articleList/content/article1Btn");
    frames(2);
    EXPECT_THAT(blocks(), ElementsAre("set2 0: - 낮잠 고친 글", "set4 note: 2026년 10월 6일에 마지막으로 확인한 내용입니다."));
}

TEST_F(Articles, EachRoomShowsOnlyItsOwn) {
    press("referRoom/referRoom2Btn");
    EXPECT_THAT(list(2), ElementsAre("article2Btn: 기억 요령 / 2026년 11월 30일 확인"));
}

struct Damage {
    const char* name;
    const char* rows;
};

class DamagedArticles : public Articles, public ::testing::WithParamInterface<Damage> {
protected:
    DamagedArticles() : Articles(GetParam().rows) {}
};

// Each damage stops the list, not the app: the page says so and its back button leads out.
TEST_P(DamagedArticles, APageWhoseTableCannotGiveItsArticlesSaysSo) {
    press("referRoom/referRoom1Btn");
    frames(2);
    EXPECT_TRUE(active("referRoom1/loadFail"));
    EXPECT_THAT(list(1), IsEmpty());
    EXPECT_TRUE(press("referRoom1/titleBar/backBtn"));
    EXPECT_TRUE(active("referRoom"));
}

INSTANTIATE_TEST_SUITE_P(Tables, DamagedArticles,
                         ::testing::Values(Damage{"NoTable", ""},
                                           Damage{"RoomNotANumber", "하나,1,4,제목,2026-12-01,,,글\n"},
                                           Damage{"NoDate", "1,1,4,제목,,,,글\n"},
                                           Damage{"NoArticleOfThisRoom", "2,1,4,제목,2026-12-01,,,글\n"}),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(Articles, AnArticleTheTableNoLongerGivesSaysSoInTheReadingPage) {
    press("referRoom/referRoom1Btn");
    resources().tables["articles"] = std::string(kHeader) + "1,3,첫째,물 드시기,2026-12-01,물,자주,조금씩 드세요.\n";
    press("referRoom1/articleList/content/article3Btn");
    frames(2);
    EXPECT_TRUE(active("articlePage/loadFail"));
    EXPECT_THAT(blocks(), IsEmpty());
}

std::vector<std::string> problemsWith(const std::string& rows) {
    test::MemoryResources resources;
    resources.tables["articles"] = kHeader + rows;
    ResourceCheck check(resources);
    checkArticleTable(check);
    std::vector<std::string> out;
    for (const CheckProblem& p : check.problems()) out.push_back(describe(p));
    return out;
}

TEST(ArticleTable, EachArticleIsTitledDatedAndTogetherAndEveryRoomFurnished) {
    const std::string rooms234 = "2,5,4,둘,2026-12-01,,,글\n3,6,4,셋,2026-12-01,,,글\n4,7,4,넷,2026-12-01,,,글\n";
    EXPECT_THAT(problemsWith("1,1,4,하나,2026-12-01,,,글\n" + rooms234), IsEmpty());
    EXPECT_THAT(problemsWith("1,1,4,,2026-12-01,,,글\n1,2,4,둘,12월 1일,,,글\n" + rooms234),
                ElementsAre("articles row 0 column \"Title\": the first row of article 1 gives its title",
                            "articles row 1 column \"Checked\": the first row of article 2 gives the date it was "
                            "checked, as YYYY-MM-DD"));
    EXPECT_THAT(problemsWith("1,1,4,하나,2026-12-01,,,글\n1,2,4,둘,2026-12-01,,,글\n2,2,4,,,,,글\n1,1,4,,,,,글\n" +
                             rooms234),
                ElementsAre("articles row 2 column \"Room\": article 2 began in another room",
                            "articles row 3 column \"Article\": article 1 began earlier; keep its rows together"));
    EXPECT_THAT(problemsWith("1,1,2,하나,2026-12-01,,119,전화\n1,1,1,,,,소제목,글\n5,9,4,다섯,2026-12-01,,,글\n"),
                ElementsAre("articles row 0 column \"SubClass\": \"119\" reads as a number; write it as words",
                            "articles row 1 column \"Category\": empty, but block kind 1 shows it",
                            "articles row 2 column \"Room\": room 5 has no page; they are 1 to 4",
                            "articles column \"Room\": room 2 has no articles",
                            "articles column \"Room\": room 3 has no articles",
                            "articles column \"Room\": room 4 has no articles"));
}

}  // namespace
}  // namespace sb
