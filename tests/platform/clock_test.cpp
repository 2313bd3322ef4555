#include "platform/clock.h"

#include <gtest/gtest.h>

TEST(Clock, VirtualClockMovesOnlyWhenToldOrSleeping) {
    PlatformUseVirtualClock(true);
    uint64_t start = PlatformNowNanoseconds();
    EXPECT_EQ(PlatformNowNanoseconds(), start);
    PlatformAdvanceVirtualClock(1000);
    EXPECT_EQ(PlatformNowNanoseconds(), start + 1000);
    PlatformSleepUntil(start + 5000);
    EXPECT_EQ(PlatformNowNanoseconds(), start + 5000);
    PlatformSleepUntil(start);  // a deadline in the past returns at once
    EXPECT_EQ(PlatformNowNanoseconds(), start + 5000);
    PlatformUseVirtualClock(false);
}

TEST(Clock, RealSleepReachesItsDeadline) {
    uint64_t deadline = PlatformNowNanoseconds() + 2000000;  // 2 ms
    PlatformSleepUntil(deadline);
    EXPECT_GE(PlatformNowNanoseconds(), deadline);
}

TEST(Clock, TicksAreSixtiethsOfASecond) {
    PlatformUseVirtualClock(true);
    uint32_t start = PlatformTickCount();
    uint64_t deadline = PlatformTickDeadline(2);
    PlatformSleepUntil(deadline - 1);
    EXPECT_EQ(PlatformTickCount(), start + 1);
    PlatformSleepUntil(deadline);
    EXPECT_EQ(PlatformTickCount(), start + 2);
    uint32_t ms = PlatformMilliseconds();
    PlatformAdvanceVirtualClock(1000000000);
    EXPECT_EQ(PlatformTickCount(), start + 62);
    EXPECT_EQ(PlatformMilliseconds(), ms + 1000);
    PlatformUseVirtualClock(false);
}
