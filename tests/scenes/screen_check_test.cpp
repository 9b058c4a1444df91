#include "services/ui_builders.hpp"
#include "support/screen_check.hpp"
#include "support/world_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::HasSubstr;

class ScreenCheckTest : public test::WorldTest {
protected:
    Object& screen() { return ui::screen(world(), world().create("Canvas"), "page", Color::rgb(0xFFFFFF)); }
    test::ScreenCheck check;
};

// The walk over every screen is only as good as its judge: it must see what a reader would.
TEST_F(ScreenCheckTest, ItFindsGreyTextOnWhiteAndTextTooLongForItsBox) {
    Object& page = screen();
    Object& grey = ui::label(world(), page, "grey", "연한 글씨", {0, 300, 800, 120}, 60, Color::rgb(0x9A9A9A));
    EXPECT_THAT(check.lowContrast(world(), 7), HasSubstr("Canvas/page/grey \"연한 글씨\" reads at 2."));
    grey.getComponent<Text>()->color = Color::rgb(0x000000);
    EXPECT_EQ(check.lowContrast(world(), 7), "");

    EXPECT_EQ(check.overflow(world()), "");
    ui::label(world(), page, "long", "상자보다 훨씬 긴 글이 여러 줄로 넘칩니다", {0, -300, 300, 80}, 56);
    EXPECT_THAT(check.overflow(world()), HasSubstr("Canvas/page/long"));
    EXPECT_THAT(check.overflow(world()), HasSubstr("does not fit its box of 300 x 80"));
}

}  // namespace
}  // namespace sb
