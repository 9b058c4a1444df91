#include "platform/random.hpp"

#include <gtest/gtest.h>
#include <set>

namespace sb {

TEST(Random, IntegerRangesIncludeTheFirstBoundAndExcludeTheSecond) {
    struct Case {
        int first, second;
        std::set<int> expected;
    } cases[] = {
        {0, 4, {0, 1, 2, 3}},
        {5, 2, {3, 4, 5}},  // reversed: the first bound is in, the second out
        {7, 7, {7}},
        {-2, 1, {-2, -1, 0}},
    };
    SeededRandom random(42);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(random.range(c.first, c.second));
        EXPECT_EQ(seen, c.expected) << "range(" << c.first << ", " << c.second << ")";
    }
}

TEST(Random, RealRangesIncludeBothBounds) {
    SeededRandom random(7);
    for (int i = 0; i < 2000; ++i) {
        float v = random.range(2.0f, 1.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 2.0f);
    }
    EXPECT_EQ(random.range(3.5f, 3.5f), 3.5f);
}

TEST(Random, ScriptedDrawsComeInOrderAndMustFitTheirRange) {
    ScriptedRandom random;
    random.then(3).then(5).then(0);
    EXPECT_EQ(random.range(0, 4), 3);
    EXPECT_EQ(random.range(5, 0), 5) << "reversed bounds take the first bound";
    EXPECT_THROW(random.range(5, 0), std::logic_error) << "reversed bounds exclude the second bound";
}

TEST(Random, ScriptedDrawOutsideItsRangeOrMissingIsAnError) {
    ScriptedRandom outside;
    outside.then(4);
    EXPECT_THROW(outside.range(0, 4), std::logic_error);
    ScriptedRandom empty;
    EXPECT_THROW(empty.range(0, 4), std::logic_error);
    ScriptedRandom withFallback(1);
    withFallback.then(2);
    EXPECT_EQ(withFallback.range(0, 4), 2);
    int v = withFallback.range(0, 4);
    EXPECT_TRUE(v >= 0 && v < 4);
}

}  // namespace sb
