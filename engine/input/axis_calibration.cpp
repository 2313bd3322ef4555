/*
 * Makes and looks up axis calibrations and uses them to convert between raw values and a pair of
 * half-axis magnitudes. OpenAxisCalibration measures the rest value, derives the travel from it
 * and then sets the dead zone, which depends on both. SplitAxis and JoinAxes are opposite mappings
 * over the same bounds and have to change together.
 */
#include "engine/input/axis_calibration.h"

#include <algorithm>
#include <cstdlib>

#include "engine/input/joysticks.h"
#include "engine/math/ticks.h"

namespace {
constexpr int32_t kRawMin = -32768, kRawMax = 32767;
// Dead-zone bounds at or beyond this ask for the default.
constexpr int32_t kLastExplicitBound = 32766;

// A tenth of a span, truncated toward zero as the float product is.
int32_t Tenth(int32_t span) { return int32_t(double(span) * 0.1); }

// The magnitude of a value beyond one end of the dead zone: 1 at the first
// raw value outside it, growing to 65535 at `end` and staying there.
uint16_t Magnitude(int32_t beyond, int32_t travel) {
    // The product fits in 32 unsigned bits even for a distance of 65535. With a travel of 29490, a
    // distance of 14745 gives 65534 * 14745 / 29490 + 1 = 32768.
    const uint32_t m = 65534u * uint32_t(std::abs(beyond)) / uint32_t(std::abs(travel)) + 1u;
    return uint16_t(std::min<uint32_t>(m, 65535u));
}
}  // namespace

AxisCalibration* FindAxisCalibration(const JX_Joystick* joystick, int axis) {
    if (!joystick) return nullptr;
    for (const auto& calibration : joystick->calibrations)
        if (calibration->axis == axis) return calibration.get();
    return nullptr;
}

AxisCalibration* OpenAxisCalibration(JX_Joystick* joystick, int axis) {
    // An axis already calibrated keeps its settings and is not measured again.
    if (AxisCalibration* existing = FindAxisCalibration(joystick, axis)) return existing;
    if (std::find(joystickList.begin(), joystickList.end(), joystick) == joystickList.end()) return nullptr;
    if (axis < 0 || axis >= PlatformJoystickAxes(joystick->handle)) return nullptr;
    auto calibration = std::make_unique<AxisCalibration>();
    calibration->axis = uint8_t(axis);
    // The stick settles over a few reads; the last one is its rest.
    int16_t rest = 0;
    for (int read = 0; read < 5; read++) {
        rest = PlatformJoystickAxis(joystick->handle, axis);
        Delay(1);
    }
    calibration->baseValue = rest;
    // The distance to the nearer raw end. A rest of 1000 gives 31768, so the travel runs from
    // -30768 to 32768, which is clipped to 32767.
    const int32_t reach = 32768 - std::abs(int32_t(rest));
    calibration->minValue = int16_t(std::max(kRawMin, rest - reach));
    calibration->maxValue = int16_t(std::min(kRawMax, rest + reach));
    // 32768 lies outside the explicit bounds, so both ends get the default. The rest value and the
    // travel must be set by now, as the zone is computed from them.
    SetAxisCalibrationDeadZone(calibration.get(), 32768, 32768);
    joystick->calibrations.insert(joystick->calibrations.begin(), std::move(calibration));
    // The joystick owns the calibration; the caller gets a plain pointer and must not free it.
    return joystick->calibrations.front().get();
}

void SetAxisCalibrationDeadZone(AxisCalibration* c, int32_t low, int32_t high) {
    const int32_t farEnd = std::max(std::abs(int32_t(c->maxValue)), std::abs(int32_t(c->minValue)));
    // With rest 1000 and far end 32767 the zone is a tenth of 31767, or 3176, which puts the
    // default bounds at -2176 and 4176.
    const int32_t zone = Tenth(farEnd - std::abs(int32_t(c->baseValue)));
    if (low < kRawMin || low > kLastExplicitBound)
        c->deadZoneLow = int16_t(std::max(kRawMin, c->baseValue - zone));
    else if (low < c->deadZoneLow)
        c->deadZoneLow = int16_t(low);
    if (high < kRawMin || high > kLastExplicitBound)
        c->deadZoneHigh = int16_t(std::min(kRawMax, c->baseValue + zone));
    else if (high > c->deadZoneHigh)
        c->deadZoneHigh = int16_t(high);
}

void SplitAxis(int16_t value, uint16_t* negative, uint16_t* positive, const AxisCalibration* c) {
    *negative = *positive = 0;
    if (value < c->deadZoneLow) {
        // Zero when the end of the travel is the first value outside the dead zone; full magnitude
        // is then given directly, avoiding a division by zero.
        const int32_t travel = c->minValue - c->deadZoneLow + 1;
        *negative = travel == 0 ? 65535 : Magnitude(value - c->deadZoneLow + 1, travel);
    } else if (value > c->deadZoneHigh) {
        const int32_t travel = c->maxValue - c->deadZoneHigh - 1;
        *positive = travel == 0 ? 65535 : Magnitude(value - c->deadZoneHigh - 1, travel);
    }
}

int16_t JoinAxes(uint16_t negative, uint16_t positive, const AxisCalibration* c) {
    int32_t offset = 0, span = 0;
    uint16_t magnitude = 0;
    if (negative && !positive) {
        magnitude = negative;
        const bool calibrated = c && c->minValue < c->deadZoneLow;
        offset = calibrated ? c->deadZoneLow - 1 : -1;
        // Without usable bounds the magnitudes cover -1 to -32768 here and 1 to 32767 on the
        // positive half.
        span = calibrated ? c->minValue - c->deadZoneLow + 1 : -32767;
    } else if (positive && !negative) {
        magnitude = positive;
        const bool calibrated = c && c->maxValue > c->deadZoneHigh;
        offset = calibrated ? c->deadZoneHigh + 1 : 1;
        span = calibrated ? c->maxValue - c->deadZoneHigh - 1 : 32766;
    } else {
        const bool restInZone = c && c->baseValue >= c->deadZoneLow && c->baseValue <= c->deadZoneHigh;
        return restInZone ? c->baseValue : 0;
    }
    // The product needs 64 bits. For a dead zone ending at 3276 and a maximum of 32767, magnitude
    // 32768 gives 3277 + 32768 * 29490 / 65535 = 18022, the raw value that SplitAxis turns into
    // 32768.
    return int16_t(offset + int32_t(int64_t(magnitude) * span / 65535));
}
