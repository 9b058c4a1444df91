#include "server/sign_in_lock.hpp"

#include <gtest/gtest.h>

namespace sb::accounts {
namespace {

TEST(SignInLock, LocksFromTheFifthFailureDoublingToAnHour) {
    const std::int64_t now = 1'000'000;
    struct Case {
        int failuresBefore;
        std::int64_t lockSeconds;  // 0: no lock
    };
    const Case cases[] = {{0, 0},     {3, 0},     {4, 60},    {5, 120},   {6, 240},   {7, 480},
                          {8, 960},   {9, 1920},  {10, 3600}, {11, 3600}, {40, 3600}, {1000000, 3600}};
    for (const Case& c : cases) {
        const FailureState after = afterFailure({c.failuresBefore, now - 10, 0}, now);
        EXPECT_EQ(after.failures, c.failuresBefore + 1);
        EXPECT_EQ(after.lastFailureAt, now);
        EXPECT_EQ(after.lockedUntil, c.lockSeconds ? now + c.lockSeconds : 0) << c.failuresBefore;
    }
}

TEST(SignInLock, ACountLeftAloneForADayStartsAgain) {
    const std::int64_t now = 5'000'000;
    EXPECT_EQ(afterFailure({9, now - forgetFailuresAfterSeconds, 0}, now).failures, 1);
    EXPECT_EQ(afterFailure({9, now - forgetFailuresAfterSeconds + 1, 0}, now).failures, 10);
}

}  // namespace
}  // namespace sb::accounts
