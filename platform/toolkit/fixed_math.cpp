#include "platform/toolkit/fixed_math.h"

#include <cmath>
#include <numbers>

int16_t AngleFromSlope(Fixed slope) {
    if (slope == 0) return 0;
    double degrees = std::atan(double(slope) / kFixedOne) * (180.0 / std::numbers::pi);
    // A positive slope points down and to the left (90 to 180), a negative
    // one down and to the right (0 to 90).
    double angle = slope > 0 ? 180.0 - degrees : -degrees;
    return int16_t(std::lround(angle));
}

Fract FracCos(Fixed radians) { return Fract(std::lround(std::cos(double(radians) / kFixedOne) * kFractOne)); }

Fract FracSin(Fixed radians) { return Fract(std::lround(std::sin(double(radians) / kFixedOne) * kFractOne)); }

Fixed Frac2Fix(Fract value) { return Fixed(std::lround(double(value) / (1 << 14))); }
