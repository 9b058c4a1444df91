/*
 * Checks that choosing a kind of place opens a map search for it. mapSearchAddress joins the
 * address from the settings with the percent-encoded kind, and the outing pages hand the result to
 * a recording URL opener, which keeps the addresses in order and can be told to fail. The address
 * is tested on its own first, then through the pages.
 */
#include "activities/outing_guide.hpp"
#include "support/scene_fixture.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;

// The base is taken as it stands, with its own ? and =, and only the kind is encoded, byte by byte
// in UTF-8: a Korean syllable is three bytes, so 공 becomes %EA%B3%B5. Letters, digits and - _ . ~
// stay. A space becomes %20, not +, and a percent sign becomes %25, so it cannot be read as the
// start of an escape.
TEST(MapSearchAddress, TheKindIsEscapedAfterTheSetAddress) {
    struct Case {
        const char* base;
        const char* kind;
        const char* address;
    } cases[] = {
        {"https://map.kakao.com/?q=", "공원", "https://map.kakao.com/?q=%EA%B3%B5%EC%9B%90"},
        {"https://map.naver.com/p/search/", "노인복지관", "https://map.naver.com/p/search/%EB%85%B8%EC%9D%B8%EB%B3%B5%EC%A7%80%EA%B4%80"},
        // Nothing in the kind can end the query, start another field, add a fragment or a line.
        {"https://maps.example/?q=", "park & pool?x=1#top\n;", "https://maps.example/?q=park%20%26%20pool%3Fx%3D1%23top%0A%3B"},
        {"https://maps.example/?q=", "A-z_0.9~", "https://maps.example/?q=A-z_0.9~"},
        {"https://maps.example/?q=", "50%/+", "https://maps.example/?q=50%25%2F%2B"},
    };
    for (const Case& c : cases) EXPECT_EQ(mapSearchAddress(c.base, c.kind), c.address) << c.kind;
}

class Outings : public test::MainMenuSceneTest {
protected:
    Outings() {
        press("actiRoomBtn");
        press("actiRoom/acti5Btn");
    }
};

TEST_F(Outings, EachKindOfPlaceOpensTheSetMapSearchForIt) {
    press("actiRoom5/actiRoom51Btn");
    press("actiRoom51/outing/content/공원Btn");
    // Goes back to the list of outing pages, where the button for the second one is.
    press("actiRoom51/titleBar/backBtn");
    press("actiRoom5/actiRoom53Btn");
    press("actiRoom53/outing/content/도서관Btn");
    EXPECT_THAT(urls().opened, ElementsAre(mapSearchAddress(settings.mapSearchUrl, "공원"),
                                           mapSearchAddress(settings.mapSearchUrl, "도서관")));
    // Written out in full, because the comparison above uses the function under test on its
    // expected side and would not notice a wrong address from it.
    EXPECT_EQ(urls().opened[0], "https://map.kakao.com/?q=%EA%B3%B5%EC%9B%90");
}

TEST_F(Outings, AMapThatCannotOpenIsToldOnTheScreen) {
    // Has to be set before the press, which is when the opener is asked.
    urls().opens = false;
    press("actiRoom5/actiRoom51Btn");
    press("actiRoom51/outing/content/산책로Btn");
    frames(2);
    EXPECT_TRUE(active("noticeBox"));
    EXPECT_THAT(text("noticeBox/card/noticeText"), ::testing::HasSubstr("지도를 열지 못했습니다"));
}

}  // namespace
}  // namespace sb
