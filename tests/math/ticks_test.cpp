/*
 * Checks pacing in ticks of a sixtieth of a second and in milliseconds, on a virtual clock that
 * makes each elapsed time exact. StartTicks or StartTime sets a shared reference, and each wait
 * counts from that reference and moves it forward, so delays do not add up. Timers get their calls
 * while these waits run.
 */
#include "engine/math/ticks.h"

#include <gtest/gtest.h>

#include "engine/app/event_timer.h"
#include "platform/clock.h"

namespace {
class TicksTest : public testing::Test {
protected:
    void SetUp() override { PlatformUseVirtualClock(true); }
    void TearDown() override { PlatformUseVirtualClock(false); }
};

TEST_F(TicksTest, WaitTicksPacesFromWhereTheLastWaitEnded) {
    int32_t start = StartTicks();
    WaitTicks(0);
    EXPECT_EQ(int32_t(PlatformTickCount()), start);
    WaitTicks(2);
    EXPECT_EQ(int32_t(PlatformTickCount()), start + 2);
    EXPECT_EQ(theTicks, start + 2);
    WaitTicks(2);
    EXPECT_EQ(theTicks, start + 4);
    EXPECT_EQ(DelayTicks(), 0);
    // UpdateTicks holds while less than the given span has passed, and leaves theTicks alone, so
    // DelayTicks still reads 1 afterwards.
    EXPECT_TRUE(UpdateTicks(1));
    PlatformSleepUntil(PlatformTickDeadline(1));
    EXPECT_FALSE(UpdateTicks(1));
    EXPECT_EQ(DelayTicks(), 1);
}

TEST_F(TicksTest, DelayTicksWrapsAtSixteenBits) {
    StartTicks();
    // The division drops a fraction of a nanosecond; the added 1 carries the clock over the
    // boundary of tick 32768.
    PlatformAdvanceVirtualClock(uint64_t(32768) * 1000000000 / 60 + 1);
    EXPECT_EQ(DelayTicks(), -32768);
}

TEST_F(TicksTest, WaitTimeReturnsAndKeepsPace) {
    int32_t start = StartTime();
    WaitTime(25);
    EXPECT_EQ(theTime, start + 25);
    EXPECT_EQ(DelayTime(), 0);
    WaitTime(-5);  // a target in the past returns at once
    EXPECT_EQ(theTime, start + 25);
}

int timerCalls = 0;
void CountTimerCall(Timer* timer) {
    timerCalls++;
    EXPECT_EQ(timer->Data(), &timerCalls);
}

TEST_F(TicksTest, WaitsKeepTheTimersRunning) {
    timerCalls = 0;
    // Starting in mid-tick would shorten the first of the six ticks, and the wait could end before
    // the call at 90 ms.
    PlatformSleepUntil(PlatformTickDeadline(1));  // at the start of a tick
    {
        Timer timer(CountTimerCall, 30, &timerCalls);
        StartTicks();
        WaitTicks(6);  // 100 ms: calls at 0, 30, 60 and 90 ms
        EXPECT_EQ(timerCalls, 4);
    }
    StartTicks();
    WaitTicks(6);  // destroyed: no call follows
    EXPECT_EQ(timerCalls, 4);
}

TEST_F(TicksTest, TimerInstallsOnlyWithAProcedureAndNeverTwice) {
    timerCalls = 0;
    Timer timer(nullptr, 0, nullptr);
    StartTicks();
    WaitTicks(1);
    EXPECT_EQ(timerCalls, 0);
    EXPECT_EQ(timer.Init(CountTimerCall, 30, &timerCalls), 1);
    // A second installed timer would double the count below from 2 to 4.
    EXPECT_EQ(timer.Init(CountTimerCall, 30, &timerCalls), 1);  // replaces, never adds
    EXPECT_EQ(timer.MS(), 30u);
    EXPECT_EQ(timer.Func(), CountTimerCall);
    StartTime();
    WaitTime(50);  // calls at 0 and 30 ms
    EXPECT_EQ(timerCalls, 2);
}
}  // namespace
