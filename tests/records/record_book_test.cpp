#include "records/record_book.hpp"
#include "platform/debug_log.hpp"
#include "support/kept_rounds.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace sb {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

RoundRecord round(const std::string& game, int score, LocalDateTime at, bool finished = true) {
    RoundRecord r;
    r.game = game;
    r.score = score;
    r.endedAt = at;
    r.finished = finished;
    return r;
}

LocalDateTime on(int month, int day, int hour = 10) { return {2026, month, day, hour, 0, 0}; }

TEST(RecordBook, KeepsEachRoundAsItEndedWithItsAnswersPaceAndOutcome) {
    const fs::path file = test::freshTempDir("record-book") / "records.sqlite";
    {
        RecordBook book(file);
        RoundRecord r = round("QuizAntonym", 120, {2026, 12, 24, 9, 30, 5});
        r.level = 2;
        r.rightAnswers = 4;
        r.wrongAnswers = 1;
        r.secondsPlayed = 60;
        r.pace = "relaxed";
        book.addRound(r);
        book.addRound(round("GameMake10", 30, on(12, 24), false));
    }
    const auto kept = test::keptRounds(file);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].game, "QuizAntonym");
    EXPECT_EQ(kept[0].level, 2);
    EXPECT_EQ(kept[0].score, 120);
    EXPECT_EQ(kept[0].right, 4);
    EXPECT_EQ(kept[0].wrong, 1);
    EXPECT_EQ(kept[0].seconds, 60);
    EXPECT_EQ(kept[0].playedAt, "2026-12-24 09:30:05");
    EXPECT_EQ(kept[0].pace, "relaxed");
    EXPECT_EQ(kept[0].outcome, "finished");
    EXPECT_EQ(kept[1].outcome, "left");
}

// What the page and today's exercise ask of the records, over one small history: left rounds
// count as played but give no score; ranges hold both their ends.
TEST(RecordBook, AnswersByDayWithLeftRoundsPlayedButNotScored) {
    RecordBook book(":memory:");
    book.addRounds({round("A", 90, on(11, 30, 23)), round("A", 150, on(12, 1, 0)), round("A", 60, on(12, 1, 9)),
                    round("A", 300, on(12, 1, 10), false), round("B", 30, on(12, 3)), round("B", 40, on(12, 5), false)});
    const auto bests = book.dayBests("2026-12-01", "2026-12-05");
    ASSERT_EQ(bests.size(), 2u);
    EXPECT_EQ(bests[0].game + bests[0].day, "A2026-12-01");
    EXPECT_EQ(bests[0].best, 150);
    EXPECT_EQ(bests[1].game + bests[1].day, "B2026-12-03");
    EXPECT_THAT(book.playedDays("2026-11-30", "2026-12-05"),
                ElementsAre("2026-11-30", "2026-12-01", "2026-12-03", "2026-12-05"));
    EXPECT_EQ(book.roundCounts("2026-12-01", "2026-12-05"), (std::map<std::string, int>{{"A", 3}, {"B", 2}}));
    EXPECT_EQ(book.lastPlayedBefore("2026-12-05"),
              (std::map<std::string, std::string>{{"A", "2026-12-01"}, {"B", "2026-12-03"}}));
    EXPECT_EQ(book.finishedOn("2026-12-05"), std::set<std::string>{});
    EXPECT_EQ(book.finishedOn("2026-12-01"), std::set<std::string>{"A"});
}

TEST(RecordBook, KeepsTheLatestSelfCheckOfEachTestUntilForgotten) {
    const fs::path file = test::freshTempDir("record-book-checks") / "records.sqlite";
    RecordBook book(file);
    book.addSelfCheck({"checklist-1", 2, "첫 결과", on(3, 1)});
    book.addSelfCheck({"checklist-1", 5, "나중 결과", on(9, 1)});
    book.addSelfCheck({"cards-2", 1, "카드 결과", on(5, 1)});
    auto last = book.lastSelfChecks();
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last["checklist-1"].result, "나중 결과");
    EXPECT_EQ(last["checklist-1"].checkedAt.month, 9);
    book.forgetSelfChecks();
    EXPECT_TRUE(book.lastSelfChecks().empty());
    EXPECT_EQ(test::keptSelfChecks(file), 0);
}

// A damaged records file never stops the app: it is kept aside with a dated name, a new one
// takes the rounds from now on, the log says what happened and the person is told once.
TEST(RecordBookOpening, ADamagedFileIsKeptAsideAndANewOneBegun) {
    const fs::path dir = test::freshTempDir("record-book-damaged");
    const fs::path file = dir / "records.sqlite";
    std::ofstream(file) << std::string(8192, 'x');
    RecordingLog log(false);
    OpenedRecordBook opened = openRecordBook(file, log);
    ASSERT_TRUE(opened.book);
    EXPECT_EQ(opened.notice, recordNotices::kDamaged);
    opened.book->addRound(round("QuizAntonym", 30, on(12, 24)));
    EXPECT_EQ(test::keptRounds(file).size(), 1u);
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dir))
        aside += e.path().filename().string().rfind("records.sqlite.damaged-", 0) == 0;
    EXPECT_EQ(aside, 1);
    EXPECT_THAT(log.lines(), ::testing::Contains(HasSubstr("records damaged")));
}

TEST(RecordBookOpening, AFolderThatCannotBeWrittenKeepsTheRecordsInMemory) {
    RecordingLog log(false);
    OpenedRecordBook opened = openRecordBook("/proc/sarangbang-no-such-folder/records.sqlite", log);
    ASSERT_TRUE(opened.book);
    EXPECT_EQ(opened.notice, recordNotices::kNotKept);
    opened.book->addRound(round("QuizAntonym", 30, on(12, 24)));
    EXPECT_EQ(opened.book->finishedOn("2026-12-24").size(), 1u);
}

}  // namespace
}  // namespace sb
