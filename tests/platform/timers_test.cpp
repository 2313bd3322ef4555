/*
 * Runs timers against a virtual clock, so that intervals pass without real waiting. Time moves
 * either by advancing the clock by hand and then polling for due timers, or inside
 * PlatformWaitUntil, which fires them along the way. The fixture turns the virtual clock on before
 * each test and off after it.
 */
#include "platform/timers.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {
constexpr uint64_t kMs = 1000000;

class PlatformTimers : public testing::Test {
protected:
    void SetUp() override { PlatformUseVirtualClock(true); }
    void TearDown() override { PlatformUseVirtualClock(false); }
};

void Count(void* data) { ++*static_cast<int*>(data); }

TEST_F(PlatformTimers, FireOnTheNextPollThenEveryIntervalWithoutBursts) {
    int calls = 0;
    PlatformTimerId id = PlatformInstallTimer(Count, &calls, 30);
    PlatformFireDueTimers();
    EXPECT_EQ(calls, 1);
    // No time has passed since the last poll, so nothing is due.
    PlatformFireDueTimers();
    EXPECT_EQ(calls, 1);
    PlatformAdvanceVirtualClock(30 * kMs);
    PlatformFireDueTimers();
    EXPECT_EQ(calls, 2);
    PlatformAdvanceVirtualClock(1000 * kMs);  // far behind: one call, not thirty
    PlatformFireDueTimers();
    // A second poll at the same instant fires nothing: missed intervals are dropped, not paid out
    // one per poll.
    PlatformFireDueTimers();
    EXPECT_EQ(calls, 3);
    PlatformRemoveTimer(id);
    PlatformAdvanceVirtualClock(1000 * kMs);
    PlatformFireDueTimers();
    EXPECT_EQ(calls, 3);
}

TEST_F(PlatformTimers, WaitsFireTimersOnTimeAndSleepBetween) {
    int calls = 0;
    PlatformTimerId id = PlatformInstallTimer(Count, &calls, 30);
    uint64_t start = PlatformNowNanoseconds();
    PlatformWaitUntil(start + 100 * kMs);  // fires at 0, 30, 60 and 90 ms
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(PlatformNowNanoseconds(), start + 100 * kMs);
    PlatformRemoveTimer(id);
}

struct SelfRemoving {
    PlatformTimerId id;
    int calls;
};

void RemoveItself(void* data) {
    auto* timer = static_cast<SelfRemoving*>(data);
    timer->calls++;
    PlatformRemoveTimer(timer->id);
    PlatformWaitUntil(PlatformNowNanoseconds() + kMs);  // a wait inside a timer fires nothing
}

TEST_F(PlatformTimers, ProceduresMayRemoveTimersAndNeverNest) {
    int otherCalls = 0;
    SelfRemoving self{0, 0};
    // The id exists only after installing, so it is stored before any wait can run RemoveItself.
    self.id = PlatformInstallTimer(RemoveItself, &self, 10);
    PlatformTimerId other = PlatformInstallTimer(Count, &otherCalls, 0);  // one-shot
    PlatformWaitUntil(PlatformNowNanoseconds() + 50 * kMs);
    // Left installed, a 10 ms timer would fire several times in 50 ms.
    EXPECT_EQ(self.calls, 1);
    EXPECT_EQ(otherCalls, 1);
    PlatformRemoveTimer(other);
    // A null procedure installs nothing and yields the id 0.
    EXPECT_EQ(PlatformInstallTimer(nullptr, nullptr, 10), 0u);
}
}  // namespace
