#include "platform/text_layout.hpp"

#include "platform/utf8.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAreArray;

// Every character is 10 wide, so widths are easy to reason about.
float tenPerCharacter(std::string_view s) { return 10.0f * static_cast<float>(utf8::length(s)); }

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class WrapLines : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapLines, BreaksAtSpacesAndInsideWordsOnlyWhenTheyAreTooWide) {
    const WrapCase& c = GetParam();
    EXPECT_THAT(wrapLines(c.text, c.width, tenPerCharacter), ElementsAreArray(c.lines)) << c.text << " in " << c.width;
}

INSTANTIATE_TEST_SUITE_P(Cases, WrapLines,
                         ::testing::Values(WrapCase{"", 100, {""}},
                                           WrapCase{"가나다", 0, {"가나다"}},
                                           WrapCase{"가나 다라", 0, {"가나 다라"}},
                                           WrapCase{"가나 다라 마바", 50, {"가나 다라", "마바"}},
                                           WrapCase{"가나 다라 마바", 40, {"가나", "다라", "마바"}},
                                           WrapCase{"가나다라마바사", 30, {"가나다", "라마바", "사"}},
                                           WrapCase{"짧 가나다라마", 30, {"짧", "가나다", "라마"}},
                                           WrapCase{"점수 : 120", 100, {"점수 : 120"}},
                                           WrapCase{"a\nb c", 100, {"a", "b c"}},
                                           WrapCase{"a\n\nb", 100, {"a", "", "b"}},
                                           WrapCase{"가  나", 100, {"가 나"}},
                                           WrapCase{"가", 5, {"가"}}));

}  // namespace
}  // namespace sb
