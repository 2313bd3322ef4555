// Default calibrations, dead zones and the split of raw values into halves.
#include <gtest/gtest.h>

#include "engine/input/axis_calibration.h"
#include "input/scripted_joysticks.h"

namespace {
using AxisCalibrations = ScriptedJoysticks;

// Takes the bounds in their usual rising order but does not check it, so a test can also build
// inverted ranges.
AxisCalibration Calibration(int16_t min, int16_t low, int16_t base, int16_t high, int16_t max) {
    AxisCalibration c{};
    c.minValue = min;
    c.deadZoneLow = low;
    c.baseValue = base;
    c.deadZoneHigh = high;
    c.maxValue = max;
    return c;
}

// The expected numbers fit a reach of 32768 less the distance of the rest value from 0, laid off
// on both sides and capped at 32767. Rest 1000 has a reach of 31768: the minimum is 1000 - 31768 =
// -30768 and the maximum is capped. A tenth, cut to 3176, gives the dead zone -2176 to 4176. At
// rest 32767 the reach is 1 and its tenth is 0.
TEST_F(AxisCalibrations, DefaultsReachTheNearerEndWithATenthAsDeadZone) {
    struct Case {
        int16_t rest, min, low, high, max;
    };
    const Case cases[] = {
        {0, -32768, -3276, 3276, 32767},
        {1000, -30768, -2176, 4176, 32767},
        {-1000, -32768, -4176, 2176, 30768},
        {32767, 32766, 32767, 32767, 32767},
        {-32768, -32768, -32768, -32768, -32768},
    };
    for (const Case& c : cases) {
        Forget();
        // The value the axis has when the pad is opened becomes its base value.
        JX_Joystick* pad = Open("Pad", 0, 1, 0, 0, {c.rest});
        const AxisCalibration* cal = FindAxisCalibration(pad, 0);
        ASSERT_NE(cal, nullptr);
        EXPECT_EQ(cal->baseValue, c.rest);
        EXPECT_EQ(cal->minValue, c.min) << c.rest;
        EXPECT_EQ(cal->deadZoneLow, c.low) << c.rest;
        EXPECT_EQ(cal->deadZoneHigh, c.high) << c.rest;
        EXPECT_EQ(cal->maxValue, c.max) << c.rest;
    }
}

TEST_F(AxisCalibrations, TheDeadZoneOnlyWidensUnlessTheDefaultIsAskedFor) {
    AxisCalibration c = Calibration(-32768, -3276, 0, 3276, 32767);
    // Each bound is judged alone: -5000 lies outside -3276 and is taken, while 1000 lies inside
    // 3276 and changes nothing.
    SetAxisCalibrationDeadZone(&c, -5000, 1000);
    EXPECT_EQ(c.deadZoneLow, -5000);
    EXPECT_EQ(c.deadZoneHigh, 3276);
    SetAxisCalibrationDeadZone(&c, -32768, 32766);
    EXPECT_EQ(c.deadZoneLow, -32768) << "-32768 is still an explicit bound";
    EXPECT_EQ(c.deadZoneHigh, 32766);
    // As a high bound 32767 asks for the default, while 32766 above was still an explicit bound.
    // The default is again a tenth of the reach: 32768 / 10, cut to 3276.
    SetAxisCalibrationDeadZone(&c, -40000, 32767);
    EXPECT_EQ(c.deadZoneLow, -3276) << "out of range: back to the default";
    EXPECT_EQ(c.deadZoneHigh, 3276);
}

TEST_F(AxisCalibrations, SplitAxisGivesOneMagnitudePerHalf) {
    const AxisCalibration rest0 = Calibration(-32768, -3276, 0, 3276, 32767);
    struct Case {
        AxisCalibration c;
        int16_t value;
        uint16_t negative, positive;
    };
    // Outside the dead zone the results fit 1 + (value - first) * 65534 / (end - first), cut to a
    // whole number, where first is the first value outside. For 7000 that is 1 + 3723 * 65534 /
    // 29490 = 8274. Where the end lies inside the dead zone the span counts by its size: 150 with
    // end 0 gives 1 + 49 * 65534 / 101 = 31794.
    const Case cases[] = {
        {rest0, 3277, 0, 1},
        {rest0, 32767, 0, 65535},
        {rest0, -32768, 65535, 0},
        {rest0, -3277, 1, 0},
        {rest0, -3276, 0, 0},
        {rest0, 0, 0, 0},
        {rest0, 3276, 0, 0},
        {rest0, 7000, 0, 8274},
        {rest0, 14000, 0, 23830},
        // Ends one step beyond the dead zone: the first value outside is full.
        {Calibration(-101, -100, 0, 100, 101), -101, 65535, 0},
        {Calibration(-101, -100, 0, 100, 101), 101, 0, 65535},
        // Ends inside the dead zone (inverted ranges): still defined, capped.
        {Calibration(0, -100, 0, 100, 0), -32768, 65535, 0},
        {Calibration(0, -100, 0, 100, 0), 150, 0, 31794},
        {Calibration(0, -100, 0, 100, 0), -101, 1, 0},
        // Ends on the dead zone: a span of one value.
        {Calibration(-100, -100, 0, 100, 100), -32768, 65535, 0},
        {Calibration(-100, -100, 0, 100, 100), 32767, 0, 65535},
    };
    for (const Case& c : cases) {
        // Preset to a value no case expects, so a half that is left unwritten shows up.
        uint16_t negative = 9, positive = 9;
        SplitAxis(c.value, &negative, &positive, &c.c);
        EXPECT_EQ(negative, c.negative) << (&c - cases);
        EXPECT_EQ(positive, c.positive) << (&c - cases);
    }
}

TEST_F(AxisCalibrations, JoinAxesGivesARawValueBackForTheMagnitudes) {
    const AxisCalibration rest0 = Calibration(-32768, -3276, 0, 3276, 32767);
    const AxisCalibration offCentre = Calibration(-32768, -4000, -1000, 2000, 32767);
    struct Case {
        uint16_t negative, positive;
        const AxisCalibration* c;
        int16_t raw;
    };
    // Without a calibration the full raw range is used with 0 as the middle. With one, a magnitude
    // of 1 gives the first value outside the dead zone, 3277, and equal magnitudes give the base
    // value, -1000 for offCentre.
    const Case cases[] = {
        {65535, 0, nullptr, -32768}, {0, 65535, nullptr, 32767}, {0, 0, nullptr, 0},
        {5, 5, nullptr, 0},          {65535, 0, &rest0, -32768}, {0, 65535, &rest0, 32767},
        {0, 1, &rest0, 3277},        {0, 0, &offCentre, -1000},  {1, 1, &offCentre, -1000},
    };
    for (const Case& c : cases) EXPECT_EQ(JoinAxes(c.negative, c.positive, c.c), c.raw) << (&c - cases);
}
}  // namespace
