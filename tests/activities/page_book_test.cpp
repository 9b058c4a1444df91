/*
 * Runs the song and craft books on small tables held in memory. The fixture puts the tables into
 * its resources before the main menu is built; the list pages then show one button per book, and
 * pressing it opens a sheet that turns through that book's pages. The helpers list and sheet turn
 * what is on the screen into strings, so a whole page can be compared at once. Damaged tables must
 * end in a message on the list page, and checkBookTable must name the faulty row and column.
 */
#include "activities/book_check.hpp"
#include "support/memory_resources.hpp"
#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Song 2 comes first in the table; song 1 is a verse and its refrain, " / " breaking the lines.
const char* kSongs =
    "Book,Title,Part,Text\n"
    "2,새야 새야,1절,새야 새야 / 파랑새야\n"
    "1,아리랑,1절,나를 버리고 / 가시는 님은\n"
    "1,,후렴,아리랑 아리랑 / 아라리요\n";

// The second row leaves its title empty: it belongs to the book begun by the row before.
const char* kCrafts =
    "Book,Title,Part,Text,Picture\n"
    "1,종이컵,1단계,반으로 접으세요.,Crafts/cup_1\n"
    "1,,2단계,모서리를 접으세요.,Crafts/cup_2\n";

// An empty string stands for a table that does not exist at all, which is a different case from a
// table with nothing but its header. The crafts are there either way.
std::unique_ptr<test::MemoryResources> books(const std::string& songs) {
    auto r = std::make_unique<test::MemoryResources>();
    if (!songs.empty()) r->tables["songs"] = songs;
    r->tables["crafts"] = kCrafts;
    return r;
}

class Books : public test::MainMenuSceneTest {
protected:
    // The resources are passed to the base constructor, so the tables are in place before a page
    // reads them.
    explicit Books(const std::string& songs = kSongs) : MainMenuSceneTest(nullptr, books(songs)) {
        press("actiRoomBtn");
    }
    std::vector<std::string> list(const std::string& page) {
        std::vector<std::string> out;
        // Children that are no longer alive are passed over, so the result holds just the buttons
        // that count. One entry reads "book1Btn: 아리랑 / 모두 2쪽".
        for (const auto& b : at(page + "/bookList/content").children())
            if (b->alive())
                out.push_back(b->name() + ": " + b->child("label")->getComponent<Text>()->text() + " / " +
                              b->child("note")->getComponent<Text>()->text());
        return out;
    }
    // The heading, the text and the count the sheet shows, and what its two buttons offer.
    std::string sheet(const std::string& page) {
        // "back, " appears only when the previous button can be pressed, so the first page of a
        // book reads without it.
        const bool back = at(page + "/prevBtn").getComponent<Button>()->pressable();
        return text(page + "/heading") + " | " + text(page + "/text") + " | " + text(page + "/count") + " | " +
               (back ? "back, " : "") + text(page + "/nextBtn");
    }
};

TEST_F(Books, ASongIsSungOneVerseAPageAndTheLastPageLeadsBackToTheFirst) {
    press("actiRoom/actiRoom2Btn");
    // The books keep the order of the table, not of their numbers, and the two rows of song 1
    // count as one book with two pages.
    EXPECT_THAT(list("actiRoom2"), ElementsAre("book2Btn: 새야 새야 / 모두 1쪽", "book1Btn: 아리랑 / 모두 2쪽"));
    press("actiRoom2/bookList/content/book1Btn");
    EXPECT_TRUE(active("songPage"));
    EXPECT_EQ(text("songPage/titleBar/bookTitle"), "아리랑");
    EXPECT_EQ(sheet("songPage"), "1절 | 나를 버리고\n가시는 님은 | 1 / 2 | 다음 절");
    EXPECT_FALSE(press("songPage/prevBtn")) << "nothing comes before the first verse";
    press("songPage/nextBtn");
    EXPECT_EQ(sheet("songPage"), "후렴 | 아리랑 아리랑\n아라리요 | 2 / 2 | back, 처음부터");
    press("songPage/prevBtn");
    EXPECT_EQ(sheet("songPage"), "1절 | 나를 버리고\n가시는 님은 | 1 / 2 | 다음 절");
    // From the first verse one press reaches the refrain, the last page, and the next one goes
    // round to the first verse.
    press("songPage/nextBtn");
    press("songPage/nextBtn");
    EXPECT_EQ(sheet("songPage"), "1절 | 나를 버리고\n가시는 님은 | 1 / 2 | 다음 절");

    // Another song starts at its own first page.
    press("songPage/titleBar/closeBtn");
    EXPECT_FALSE(active("songPage"));
    press("actiRoom2/bookList/content/book2Btn");
    // A book of a single page is at its last page from the start, so its button offers the
    // beginning at once.
    EXPECT_EQ(sheet("songPage"), "1절 | 새야 새야\n파랑새야 | 1 / 1 | 처음부터");
}

TEST_F(Books, ACraftShowsEachStepWithItsPicture) {
    press("actiRoom/actiRoom4Btn");
    EXPECT_THAT(list("actiRoom4"), ElementsAre("book1Btn: 종이컵 / 모두 2단계"));
    press("actiRoom4/bookList/content/book1Btn");
    EXPECT_EQ(sheet("craftPage"), "1단계 | 반으로 접으세요. | 1 / 2 | 다음 단계");
    // The picture follows the page, so it is looked at again after turning.
    EXPECT_EQ(at("craftPage/picture").getComponent<Image>()->picture(), "Crafts/cup_1");
    press("craftPage/nextBtn");
    EXPECT_EQ(at("craftPage/picture").getComponent<Image>()->picture(), "Crafts/cup_2");
}

struct Damage {
    const char* name;
    const char* songs;
};

class DamagedSongs : public Books, public ::testing::WithParamInterface<Damage> {
protected:
    // GetParam is static in GoogleTest, so it can be used here although the parameter interface is
    // constructed after Books.
    DamagedSongs() : Books(GetParam().songs) {}
};

// The page has to stay usable without its table: no book is offered, and the back button still
// leads to the room.
TEST_P(DamagedSongs, TheSongListSaysSoAndLeadsBack) {
    press("actiRoom/actiRoom2Btn");
    frames(2);
    EXPECT_TRUE(active("actiRoom2/loadFail"));
    EXPECT_THAT(list("actiRoom2"), IsEmpty());
    EXPECT_TRUE(press("actiRoom2/titleBar/backBtn"));
    EXPECT_TRUE(active("actiRoom"));
}

// Four kinds of damage: no table, no rows, a book number that is a word, and a missing column. The
// names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Tables, DamagedSongs,
                         ::testing::Values(Damage{"NoTable", ""}, Damage{"HeaderOnly", "Book,Title,Part,Text\n"},
                                           Damage{"BookNotANumber", "Book,Title,Part,Text\n첫째,아리랑,1절,가사\n"},
                                           Damage{"NoText", "Book,Title,Part\n1,아리랑,1절\n"}),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// The resources hold the table and no pictures, so with the picture check on, each picture that is
// named gets reported.
std::vector<std::string> problemsWith(const std::string& table, bool pictures) {
    test::MemoryResources resources;
    resources.tables["crafts"] = table;
    ResourceCheck check(resources);
    checkBookTable(check, "crafts", pictures);
    std::vector<std::string> out;
    for (const CheckProblem& p : check.problems()) out.push_back(describe(p));
    return out;
}

TEST(BookTable, EachBookIsTitledAndTogetherAndEachPageHasWordsAndItsPicture) {
    EXPECT_THAT(problemsWith("Book,Title,Part,Text\n1,아리랑,1절,가사\n1,,후렴,가사\n", false), IsEmpty());
    // Rows count from 0 after the header. Row 0 starts book 1 without a title; row 2 returns to
    // book 1 after book 2 has begun. Row 2 has no title either, but that is asked only of a book's
    // first row.
    EXPECT_THAT(problemsWith("Book,Title,Part,Text\n1,,1절,가사\n2,둘,1절,가사\n1,,2절,가사\n", false),
                ElementsAre("crafts row 0 column \"Title\": the first row of book 1 gives its title",
                            "crafts row 2 column \"Book\": book 1 began earlier; keep its rows together"));
    EXPECT_THAT(problemsWith("Book,Title,Part,Text\n1,아리랑,1절,\n", false),
                ElementsAre("crafts row 0 column \"Text\": empty; needs a text"));
    // The craft table itself is in order, so the two missing pictures are the only complaints.
    EXPECT_THAT(problemsWith(kCrafts, true), ElementsAre("crafts row 0 column \"Picture\": no readable picture Crafts/cup_1",
                                                         "crafts row 1 column \"Picture\": no readable picture Crafts/cup_2"));
}

}  // namespace
}  // namespace sb
