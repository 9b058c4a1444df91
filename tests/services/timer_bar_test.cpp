#include "services/timer_bar.hpp"

#include "support/world_fixture.hpp"

namespace sb {
namespace {

class TimerBarTest : public test::WorldTest {
protected:
    TimerBar& build(float playtime) {
        World::BuildScope scope(world());
        Object& o = world().create("timerBar");
        auto& bar = o.addComponent<TimerBar>();
        bar.bar = world().create("fill", &o).addComponent<Image>();
        bar.playtime = playtime;
        return bar;
    }
};

TEST_F(TimerBarTest, FillFollowsTheClockBeforeItIsHeldAtZero) {
    struct Case {
        float clock, frame;
        float fill, after;
    } cases[] = {
        {60, 0.5f, 59.5f / 60, 59.5f},
        {30, 1.5f, 28.5f / 60, 28.5f},
        {0.25f, 0.5f, 0, 0},  // the clock went below 0: the bar is empty, the clock held at 0
        {0, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        TimerBar& bar = build(c.clock);
        world().frame(c.frame);
        EXPECT_FLOAT_EQ(bar.bar->fillAmount, c.fill) << "from " << c.clock;
        EXPECT_FLOAT_EQ(bar.playtime, c.after) << "from " << c.clock;
        world().destroyImmediate(bar.object());
    }
}

TEST_F(TimerBarTest, StandsStillWhilePausedAndResetsToAFullMinute) {
    TimerBar& bar = build(60);
    EXPECT_EQ(bar.TimeTX.get(), nullptr);
    world().time().timeScale = 0;
    frames(30);
    EXPECT_FLOAT_EQ(bar.playtime, 60);
    EXPECT_FLOAT_EQ(bar.bar->fillAmount, 1);

    world().time().timeScale = 1;
    world().frame(45);
    EXPECT_FLOAT_EQ(bar.bar->fillAmount, 0.25f);
    bar.ResetTime();
    EXPECT_FLOAT_EQ(bar.playtime, 60);
    world().frame(6);
    EXPECT_FLOAT_EQ(bar.bar->fillAmount, 0.9f);
}

}  // namespace
}  // namespace sb
