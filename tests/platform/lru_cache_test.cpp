#include "platform/lru_cache.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace sb {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(LruCache, PastItsBudgetReleasesTheLeastRecentlyUsedFirst) {
    std::vector<std::string> released;
    {
        LruCache<std::string, std::string> cache(3, [&](std::string& v) { released.push_back(v); });
        cache.insert("a", "A", 1);
        cache.insert("b", "B", 1);
        cache.insert("c", "C", 1);
        ASSERT_NE(cache.find("a"), nullptr);  // a is now the most recently used
        cache.insert("d", "D", 1);
        EXPECT_THAT(released, ElementsAre("B"));
        EXPECT_EQ(cache.find("b"), nullptr);
        EXPECT_EQ(*cache.find("a"), "A");
        EXPECT_EQ(cache.size(), 3u);

        cache.insert("big", "BIG", 10);  // alone over budget: kept, everything older goes
        EXPECT_EQ(cache.size(), 1u);
        EXPECT_EQ(cache.cost(), 10u);
    }
    EXPECT_THAT(released, UnorderedElementsAre("B", "C", "A", "D", "BIG")) << "the destructor releases the rest";
}

}  // namespace
}  // namespace sb
