// The calibration of one joystick axis: its raw value at rest, the dead
// zone around it and the two ends of its travel. It turns a raw value into
// two magnitudes, one per half of the axis: 0 inside the dead zone, 1 just
// outside it, 65535 at the calibrated end and beyond.
#pragma once

#include <cstdint>

struct JX_Joystick;

struct AxisCalibration {
    uint8_t axis;
    int16_t minValue;      // raw value at the negative end of the travel
    int16_t deadZoneLow;   // lowest raw value still at rest
    int16_t baseValue;     // raw value at rest
    int16_t deadZoneHigh;  // highest raw value still at rest
    int16_t maxValue;      // raw value at the positive end of the travel
};

// The axis's calibration, made with defaults when it has none: the rest
// value read after five ticks, a travel symmetric about it that reaches the
// nearer end of the raw range, and the default dead zone. Nil for a
// joystick that is not open or an axis it does not have.
AxisCalibration* OpenAxisCalibration(JX_Joystick* joystick, int axis);
// The joystick's calibration of that axis; nil when none (or no joystick).
AxisCalibration* FindAxisCalibration(const JX_Joystick* joystick, int axis);

// A bound outside -32768..32766 sets that end of the dead zone to a tenth
// of the travel from the rest value; any other bound only widens it.
void SetAxisCalibrationDeadZone(AxisCalibration* calibration, int32_t low, int32_t high);

// The magnitudes of the two halves for a raw value.
void SplitAxis(int16_t value, uint16_t* negative, uint16_t* positive, const AxisCalibration* calibration);
// The raw value for two magnitudes (the rest value when both or neither is
// set); without a calibration the full raw range is taken.
int16_t JoinAxes(uint16_t negative, uint16_t positive, const AxisCalibration* calibration);
