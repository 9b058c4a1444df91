#include "platform/utf8.hpp"

#include <gtest/gtest.h>

namespace sb {
namespace {

TEST(Utf8, TrimmedDropsWhiteSpaceAtBothEndsOnly) {
    struct Case {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {" \t\r\n halmeoni \n", "halmeoni"},
        {"김 순자", "김 순자"},
        {"\u3000할머니\u3000", "할머니"},
        {"\u00A0010-1234-5678\u2003", "010-1234-5678"},
        {"\u3000 \u00A0", ""},
        {"가\u3000", "가"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8::trimmed(c.text), c.trimmed) << '"' << c.text << '"';
}

}  // namespace
}  // namespace sb
