/*
 * Checks the calibrated local clock, its waits, the stopwatch and the correction of a clock from
 * reported differences. The TimeUtils tests advance a virtual clock in nanoseconds and read back
 * micro- or milliseconds, calling InitTime before they use the calibrated clock. The SynchTime
 * test supplies its own time source, so each offset and rate can be worked out by hand.
 */
#include "engine/math/time_utils.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/math/synch_time.h"
#include "platform/clock.h"

namespace {
class TimeUtils : public ::testing::Test {
protected:
    void SetUp() override { PlatformUseVirtualClock(true); }
    void TearDown() override { PlatformUseVirtualClock(false); }
};
}  // namespace

TEST_F(TimeUtils, CalibratedClockFollowsTheMonotonicClock) {
    InitTime();
    const double before = LocalMicroseconds();
    PlatformAdvanceVirtualClock(2500000);  // 2.5 ms
    EXPECT_NEAR(LocalMicroseconds() - before, 2500, 1);
    EXPECT_NEAR(LocalMilliseconds(), LocalMicroseconds() / 1000, 1e-6);
    // 2 to the 40th lies above the low 32 bits, so this fails if the high half is lost.
    EXPECT_EQ(UnsignedWideToDouble(1ull << 40), 1099511627776.0);
}

TEST_F(TimeUtils, WaitSleepsUntilItsEnd) {
    InitTime();
    StartMilliseconds();
    const uint64_t start = PlatformNowNanoseconds();
    PlatformAdvanceVirtualClock(3000000);  // 3 of the 10 ms pass before the wait
    // The wait counts from StartMilliseconds, so only 7 ms remain; counting from here would give
    // 13 ms in total.
    WaitMilliseconds(10);
    const uint64_t waited = PlatformNowNanoseconds() - start;
    EXPECT_GE(waited, 10000000u);
    EXPECT_LT(waited, 10100000u);
    WaitMilliseconds(0);  // already over: returns at once
    EXPECT_EQ(PlatformNowNanoseconds() - start, waited);
}

TEST_F(TimeUtils, StopwatchAndDateText) {
    EXPECT_EQ(EndTimer(), 0);
    StartTimer();
    PlatformAdvanceVirtualClock(1234000);
    EXPECT_EQ(EndTimer(), 1234);
    // Reading the stopwatch also stops it, so a second reading gives 0.
    EXPECT_EQ(EndTimer(), 0);
    StartTimer();
    // This is 3000000000 microseconds, more than a signed 32-bit count holds, so the reading is
    // capped at 2000000000.
    PlatformAdvanceVirtualClock(3000000000000ull);  // longer than the stopwatch's span
    EXPECT_EQ(EndTimer(), 2000000000);

    const char* text = LocalTime();
    EXPECT_EQ(std::strlen(text), 24u);  // "Wed Jun 30 21:49:08 1993"
    EXPECT_EQ(std::strchr(text, '\n'), nullptr);
}

namespace {
// Time in microseconds, shared by FakeClock and the test, which moves it by hand.
double fakeNow = 0;
double FakeClock() { return fakeNow; }
}  // namespace

TEST(SynchTime, OffsetAndDrift) {
    SynchTime clock;
    clock.source = FakeClock;
    fakeNow = 5000000;
    EXPECT_EQ(clock.GlobalMicroseconds(), 5000000);

    clock.SynchMicroseconds(2000, true);  // first report: offset only
    EXPECT_EQ(clock.offset, 2000);
    EXPECT_EQ(clock.last, 5000000);
    fakeNow += 500000;
    clock.SynchMicroseconds(5000, true);  // within a second and small: ignored
    EXPECT_EQ(clock.offset, 2000);
    // Reports are corrections added to the current offset: 2000 + 20000 = 22000.
    clock.SynchMilliseconds(20, true);  // within a second but over 10 ms
    EXPECT_EQ(clock.offset, 22000);
    EXPECT_EQ(clock.last, 5500000);

    fakeNow += 2000000;
    // The drift is 1000 / 2000000, measured since the last accepted report. Half of the 1000 goes
    // to the offset, giving 22500.
    clock.SynchMicroseconds(1000, true);  // drift 0.0005: half to rate, half to offset
    EXPECT_DOUBLE_EQ(clock.rate, 0.00025);
    EXPECT_DOUBLE_EQ(clock.offset, 22500);
    fakeNow += 1000;
    // The rate applies only to the 1000 microseconds since that report.
    EXPECT_DOUBLE_EQ(clock.GlobalMicroseconds(), 7501000 + 22500 + 1000 * 0.00025);
}
