#include "services/csv_value.hpp"
#include "support/csv_describe.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace sb {
namespace {

using test::describe;

// Integer style first, then real style, else text; see the cases for the exact borders.
TEST(CsvValueFromCell, ChoosesKindByNumberStyle) {
    struct Case {
        const char* cell;
        const char* expected;
    };
    const Case cases[] = {
        // integer style
        {"0", "int:0"},
        {"-0", "int:0"},
        {"+7", "int:7"},
        {"007", "int:7"},
        {" 4 ", "int:4"},
        {"\t12\v", "int:12"},
        {"\f-3\r\n", "int:-3"},
        {"2147483647", "int:2147483647"},
        {"-2147483648", "int:-2147483648"},
        {"00000000000000000042", "int:42"},
        // too large for 32 bits: real style
        {"2147483648", "real:2.1474836E+09"},
        {"-2147483649", "real:-2.1474836E+09"},
        {"3000000000", "real:3E+09"},
        // group separators: real style only, after a first digit and before the point
        {"1,000", "real:1000"},
        {"-1,000,000", "real:-1000000"},
        {"1,,0", "real:10"},
        {"1,", "real:1"},
        {"1,000.5", "real:1000.5"},
        {",5", "text:,5"},
        {"-,5", "text:-,5"},
        {"1.5,0", "text:1.5,0"},
        // decimal point and exponent
        {"1.5", "real:1.5"},
        {"1.0", "real:1"},
        {"5.", "real:5"},
        {".5", "real:0.5"},
        {"-.5", "real:-0.5"},
        {" +2.25 ", "real:2.25"},
        {"10e2", "real:1000"},
        {"1E+3", "real:1000"},
        {"2.5e-3", "real:0.0025"},
        {"1,0e2", "real:1000"},
        {"0.1", "real:0.1"},
        {"1e-50", "real:0"},
        {"-1e-50", "real:-0"},
        {"3.4028235e38", "real:3.4028235E+38"},
        // not numbers
        {"", "text:"},
        {" ", "text: "},
        {".", "text:."},
        {"-", "text:-"},
        {"- 5", "text:- 5"},
        {"++5", "text:++5"},
        {"5 5", "text:5 5"},
        {"1e", "text:1e"},
        {"1e+", "text:1e+"},
        {"e5", "text:e5"},
        {"1.2.3", "text:1.2.3"},
        {"0x10", "text:0x10"},
        {"12abc", "text:12abc"},
        {"NaN", "text:NaN"},
        {"Infinity", "text:Infinity"},
        {"-inf", "text:-inf"},
        {"1e39", "text:1e39"},
        {"-3.5e38", "text:-3.5e38"},
        {"１２", "text:１２"},
        {"하늘", "text:하늘"},
        {"\xC2\xA0" "5", "text:\xC2\xA0" "5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(CsvValue::fromCell(c.cell)), c.expected) << "cell: " << test::escaped(c.cell);
    }
}

// Plain decimals take a shortcut past the general conversion; both must round exactly as the
// C library does, so random decimals of every length are checked against strtof.
TEST(CsvValueFromCell, RealsRoundLikeTheCLibrary) {
    std::mt19937 random(5);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int i = 0; i < 20000; ++i) {
        std::string cell = below(4) == 0 ? "-" : "";
        const int whole = below(9), fraction = below(12);
        for (int d = 0; d < whole; ++d) cell += static_cast<char>('0' + below(10));
        cell += '.';
        for (int d = 0; d < fraction; ++d) cell += static_cast<char>('0' + below(10));
        if (whole + fraction == 0) cell += '5';
        if (below(5) == 0) cell.append("e").append(std::to_string(below(60) - 30));
        const CsvValue value = CsvValue::fromCell(cell);
        ASSERT_EQ(value.kind(), CsvValue::Kind::Real) << cell;
        const float expected = std::strtof(cell.c_str(), nullptr);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(value.realValue()), std::bit_cast<std::uint32_t>(expected)) << cell;
    }
}

TEST(CsvValueText, RealsReadBackAsShortDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    const Case cases[] = {
        {1.5f, "1.5"},
        {1000.0f, "1000"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {123.456f, "123.456"},
        {1e6f, "1000000"},
        {16777216.0f, "16777216"},
        {12345678.0f, "12345678"},
        {1e7f, "1E+07"},
        {3e9f, "3E+09"},
        {1e20f, "1E+20"},
        {0.0001f, "0.0001"},
        {0.00012f, "0.00012"},
        {1e-5f, "1E-05"},
        {1.17549435e-38f, "1.1754944E-38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {0.0f, "0"},
        {-0.0f, "-0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvValue::real(c.value).text(), c.expected);
        EXPECT_EQ(CsvValue::fromCell(c.expected).realValue(), c.value) << c.expected << " reads back";
    }
    EXPECT_EQ(CsvValue::integer(-2147483647 - 1).text(), "-2147483648");
}

TEST(CsvValueCasts, IntegerValueOnlyForIntegersRealValueForNumbers) {
    EXPECT_EQ(CsvValue::fromCell("12").intValue(), 12);
    EXPECT_EQ(CsvValue::fromCell("12").realValue(), 12.0f);
    EXPECT_EQ(CsvValue::fromCell("1.5").realValue(), 1.5f);
    EXPECT_THROW((void)CsvValue::fromCell("1.0").intValue(), CsvCastError) << "a whole real is still a real";
    EXPECT_THROW((void)CsvValue::fromCell("3000000000").intValue(), CsvCastError);
    EXPECT_THROW((void)CsvValue::fromCell("하늘").intValue(), CsvCastError);
    EXPECT_THROW((void)CsvValue::fromCell("").intValue(), CsvCastError);
    EXPECT_THROW((void)CsvValue::fromCell("하늘").realValue(), CsvCastError);
}

TEST(CsvValueStorage, CopiesMovesAndEqualityKeepTexts) {
    const std::string shortText = "하늘";                            // kept inside the value
    const std::string longText = "다음 중 뜻이 반대인 낱말을 고르세요";  // kept on the heap
    for (const std::string& s : {shortText, longText}) {
        CsvValue original = CsvValue::text(s);
        CsvValue copy = original;
        EXPECT_EQ(copy.text(), s);
        EXPECT_EQ(copy, original);
        CsvValue moved = std::move(copy);
        EXPECT_EQ(moved.text(), s);
        CsvValue assigned = CsvValue::integer(1);
        assigned = original;
        EXPECT_EQ(assigned.text(), s);
        assigned = CsvValue::text("x");
        EXPECT_EQ(assigned.text(), "x");
        EXPECT_EQ(original.text(), s);
    }
    EXPECT_NE(CsvValue::text("1"), CsvValue::integer(1));
    EXPECT_NE(CsvValue::real(1.0f), CsvValue::integer(1));
    EXPECT_NE(CsvValue::real(0.0f), CsvValue::real(-0.0f));
    EXPECT_EQ(CsvValue::real(0.5f), CsvValue::fromCell(".5"));
    EXPECT_EQ(CsvValue(), CsvValue::text(""));
}

}  // namespace
}  // namespace sb
