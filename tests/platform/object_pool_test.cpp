#include "platform/object_pool.hpp"
#include "support/world_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace sb {
namespace {

// Enough blocks to fill the small first chunks and reach the large-page ones: every block is
// aligned, none overlaps another, and each keeps what was written into it.
TEST(ObjectPool, BlocksFromEveryChunkSizeStayApartAndKeepTheirContents) {
    struct Case {
        std::size_t blockSize;
        std::size_t blocks;
    };
    for (const Case c : {Case{16, 300}, Case{144, 20000}, Case{1040, 5000}}) {
        ObjectPool pool(c.blockSize);
        std::vector<unsigned char*> taken;
        for (std::size_t i = 0; i < c.blocks; ++i) {
            auto* block = static_cast<unsigned char*>(pool.take());
            std::memset(block, static_cast<int>(i % 251), c.blockSize);
            taken.push_back(block);
        }
        for (std::size_t i = 0; i < taken.size(); ++i) {
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(taken[i]) % alignof(std::max_align_t), 0u) << c.blockSize << " #" << i;
            ASSERT_TRUE(std::all_of(taken[i], taken[i] + c.blockSize, [&](unsigned char b) { return b == i % 251; }))
                << c.blockSize << " #" << i;
        }
        std::vector<unsigned char*> sorted = taken;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 1; i < sorted.size(); ++i)
            ASSERT_GE(static_cast<std::size_t>(sorted[i] - sorted[i - 1]), c.blockSize) << c.blockSize;
    }
}

// A block given back serves the next take, the last given first, and only once.
TEST(ObjectPool, GivenBackBlocksServeTheNextTakesOnce) {
    ObjectPool pool(48);
    std::vector<void*> taken;
    for (int i = 0; i < 10; ++i) taken.push_back(pool.take());
    pool.give(taken[3]);
    pool.give(taken[7]);
    EXPECT_EQ(pool.take(), taken[7]);
    EXPECT_EQ(pool.take(), taken[3]);
    void* fresh = pool.take();
    EXPECT_EQ(std::count(taken.begin(), taken.end(), fresh), 0);
}

template <std::size_t N>
struct Payload : Behaviour {
    explicit Payload(unsigned char v) : value(v) { bytes.fill(v); }
    void update() override { ++updates; }
    bool intact() const {
        return std::all_of(bytes.begin(), bytes.end(), [&](unsigned char b) { return b == value; });
    }
    int updates = 0;
    unsigned char value;
    std::array<unsigned char, N> bytes;
};

class PooledComponentsTest : public test::WorldTest {
protected:
    // Makes objects with a behaviour of N bytes, destroys every other one, makes as many again
    // (in their freed room, where the pools hold them), and checks that none of the live ones
    // shares memory with another or lost its contents, that each updates once a frame, and
    // that handles to the destroyed ones read empty.
    template <std::size_t N>
    void churn(bool pooled) {
        constexpr int kMade = 600;
        std::vector<Ref<Payload<N>>> first;
        for (int i = 0; i < kMade; ++i)
            first.emplace_back(&world().create("first").addComponent<Payload<N>>(static_cast<unsigned char>(i % 200)));
        frames(1);
        std::set<const void*> freed;
        for (int i = 0; i < kMade; i += 2) {
            freed.insert(first[i].get());
            first[i]->object().destroy();
        }
        frames(1);
        std::vector<Ref<Payload<N>>> second;
        for (int i = 0; i < kMade / 2; ++i)
            second.emplace_back(&world().create("second").addComponent<Payload<N>>(static_cast<unsigned char>(200 + i % 50)));
        frames(1);
        std::set<const void*> live;
        int reused = 0;
        for (int i = 0; i < kMade; ++i) {
            if (i % 2 == 0) {
                EXPECT_FALSE(first[i]) << N << " #" << i;
                continue;
            }
            ASSERT_TRUE(first[i]) << N << " #" << i;
            EXPECT_TRUE(first[i]->intact()) << N << " #" << i;
            EXPECT_EQ(first[i]->updates, 3) << N << " #" << i;
            EXPECT_TRUE(live.insert(first[i].get()).second) << N << " #" << i;
        }
        for (std::size_t i = 0; i < second.size(); ++i) {
            EXPECT_TRUE(second[i]->intact()) << N << " new #" << i;
            EXPECT_EQ(second[i]->updates, 1) << N << " new #" << i;
            EXPECT_EQ(second[i]->object().name(), "second");
            EXPECT_TRUE(live.insert(second[i].get()).second) << N << " new #" << i;
            reused += static_cast<int>(freed.count(second[i].get()));
        }
        if (pooled) {
            EXPECT_EQ(reused, kMade / 2) << N << ": the new ones fill the freed blocks";
        }
    }
};

// Small, middling and larger than any pool (those come from the general heap).
TEST_F(PooledComponentsTest, FreedComponentsMakeRoomForNewOnesWithoutSharingMemory) {
    churn<8>(true);
    churn<200>(true);
    churn<PoolsBySize::kLargest>(false);
}

}  // namespace
}  // namespace sb
