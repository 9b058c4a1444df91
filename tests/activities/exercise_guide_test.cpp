/*
 * Opens the seated exercise page and follows its countdown through the states Ready, running,
 * paused and Done by letting game time pass and reading the texts on the screen. ExerciseGuide
 * takes the movements from seatedRoutine; each has its own length, and going to another one sets
 * it ready at its full time. The page starts behind a safety note, which the tests close before
 * they use the timer. Two plain tests at the end check the routine's contents and how seconds are
 * put into words.
 */
#include "activities/exercise_guide.hpp"
#include "activities/seated_routine.hpp"
#include "support/scene_fixture.hpp"

namespace sb {
namespace {

class ExercisePage : public test::MainMenuSceneTest {
protected:
    // Leaves the safety note open, so a test that uses the buttons beneath it has to close it
    // first.
    ExercisePage() {
        press("actiRoomBtn");
        press("actiRoom1Btn");
    }
    ExerciseGuide& guide() { return *at("actiRoom1").getComponent<ExerciseGuide>(); }
    std::string timeText() { return text("actiRoom1/timeText"); }
};

TEST_F(ExercisePage, OpensOnTheFirstMovementBehindTheSafetyNote) {
    EXPECT_TRUE(active("actiRoom1/safetyPop"));
    EXPECT_NE(text("actiRoom1/safetyPop/card/note").find("아프거나 어지러우면 바로 멈추고"), std::string::npos);
    EXPECT_NE(text("actiRoom1/safetyPop/card/note").find("의사와 상의하세요"), std::string::npos);
    press("actiRoom1/safetyPop/card/okBtn");
    EXPECT_FALSE(active("actiRoom1/safetyPop"));
    EXPECT_EQ(text("actiRoom1/stepText"), "동작 1 / 10");
    EXPECT_EQ(text("actiRoom1/titleText"), seatedRoutine()[0].title);
    EXPECT_EQ(timeText(), "남은 시간 1분");
    EXPECT_EQ(text("actiRoom1/timerBtn"), "시작");
    EXPECT_EQ(at("actiRoom1/picture").getComponent<Image>()->picture(), "Activity/Exercise/breathe")
        << "the first movement's picture";
}

TEST_F(ExercisePage, TheTimerRunsOnlyWhileStartedAndWhileGameTimeRuns) {
    press("actiRoom1/safetyPop/card/okBtn");
    seconds(5);
    // Five seconds pass without a start, and the first movement still has its full 60.
    EXPECT_EQ(guide().remaining(), 60) << "nothing runs before 시작";

    press("actiRoom1/timerBtn");
    seconds(15);
    EXPECT_EQ(timeText(), "남은 시간 45초");
    EXPECT_EQ(text("actiRoom1/timerBtn"), "잠깐 멈춤");

    press("actiRoom1/timerBtn");
    // Compared exactly further down, since a timer that stands still takes nothing away and needs
    // no tolerance.
    const float paused = guide().remaining();
    seconds(20);
    EXPECT_EQ(guide().remaining(), paused) << "a pause stops it";
    EXPECT_EQ(timeText(), "남은 시간 45초 (멈춤)");
    EXPECT_EQ(text("actiRoom1/timerBtn"), "계속하기");

    press("actiRoom1/timerBtn");
    key("Escape");  // the quit box stops game time while it asks
    ASSERT_TRUE(active("QBox"));
    // Read after the quit box is open, so a frame that ran while the key was handled does not
    // count against the timer.
    const float asked = guide().remaining();
    seconds(20);
    EXPECT_EQ(guide().remaining(), asked) << "with game time stopped the timer stands still";
    press("QBox/card/noBtn");
    seconds(10);
    // The countdown adds up many small frame steps in float, so the ten seconds are met only to
    // within a small tolerance.
    EXPECT_NEAR(guide().remaining(), asked - 10, 0.05f);
}

TEST_F(ExercisePage, AFinishedMovementChimesSaysSoAndCanBeDoneOnceMore) {
    press("actiRoom1/safetyPop/card/okBtn");
    press("actiRoom1/timerBtn");
    // One second short of the end, so a chime here would be early. The two seconds that follow
    // carry the count to 61, past the 60 of the movement.
    seconds(59);
    EXPECT_TRUE(audio().oneShots("sounds/right").empty());
    seconds(2);
    EXPECT_EQ(audio().oneShots("sounds/right").size(), 1u) << "the end of a movement chimes once";
    EXPECT_EQ(guide().state(), ExerciseGuide::State::Done);
    // The extra second does not push the time below zero.
    EXPECT_EQ(guide().remaining(), 0);
    EXPECT_EQ(timeText(), "잘하셨어요! 다음 동작으로 가세요.");
    EXPECT_EQ(text("actiRoom1/timerBtn"), "한 번 더");
    press("actiRoom1/timerBtn");
    seconds(1);
    // Once more starts again from the full time: 60 less one second.
    EXPECT_NEAR(guide().remaining(), 59, 0.05f);
}

TEST_F(ExercisePage, StepsGoBackAndForthWithinTheRoutineEachReadyAtItsFullTime) {
    const int count = static_cast<int>(seatedRoutine().size());
    press("actiRoom1/safetyPop/card/okBtn");
    // press returns false when the button cannot be pressed.
    EXPECT_FALSE(press("actiRoom1/prevBtn")) << "no step before the first";
    press("actiRoom1/timerBtn");
    seconds(10);
    // Pressed while the timer is running: the next movement waits at its full time instead of
    // running on.
    press("actiRoom1/nextBtn");
    EXPECT_EQ(guide().step(), 1);
    EXPECT_EQ(guide().state(), ExerciseGuide::State::Ready);
    EXPECT_EQ(guide().remaining(), seatedRoutine()[1].seconds);
    // One step has been taken already, so the loop presses count - 2 times: eight presses for ten
    // movements, from index 1 to index 9.
    for (int i = 2; i < count; ++i) press("actiRoom1/nextBtn");
    EXPECT_EQ(text("actiRoom1/stepText"), "동작 10 / 10");
    EXPECT_FALSE(press("actiRoom1/nextBtn")) << "no step after the last";
    press("actiRoom1/timerBtn");
    seconds(61);
    // The last movement has its own closing words, as there is no next one to send the person to.
    EXPECT_EQ(timeText(), "모두 마쳤어요. 수고하셨어요!");
    press("actiRoom1/prevBtn");
    // Back from the last index, count - 1, to count - 2.
    EXPECT_EQ(text("actiRoom1/titleText"), seatedRoutine()[count - 2].title);

    press("actiRoom1/titleBar/backBtn");
    press("actiRoom1Btn");
    EXPECT_EQ(guide().step(), 0) << "each opening starts from the first movement";
    EXPECT_TRUE(active("actiRoom1/safetyPop"));
}

TEST(SeatedRoutine, LastsTenMinutesAndEveryStepHasAPictureAndATimer) {
    int total = 0;
    for (const ExerciseStep& s : seatedRoutine()) {
        EXPECT_GT(s.seconds, 0) << s.title;
        EXPECT_FALSE(s.howTo.empty()) << s.title;
        // A prefix test: the path has to begin with the exercise folder. Whether the picture
        // exists is not checked here.
        EXPECT_EQ(s.picture.rfind("Activity/Exercise/", 0), 0u) << s.title;
        total += s.seconds;
    }
    EXPECT_EQ(total, 600);
}

// Rounding up keeps 0초 for a finished count: 0.01 still shows 1초. A trace above a whole number is
// dropped, so 45.0004 shows 45초 and not 46초, as float sums rarely land exactly. Whole minutes
// leave out the seconds, and a negative time shows as zero.
TEST(SecondsText, CountsDownInWholeSecondsRoundedUp) {
    const std::pair<float, const char*> cases[] = {
        {60, "1분"}, {90, "1분 30초"}, {44.2f, "45초"}, {0.01f, "1초"}, {45.0004f, "45초"}, {0, "0초"}, {-3, "0초"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(secondsText(seconds), shown) << seconds;
}

}  // namespace
}  // namespace sb
