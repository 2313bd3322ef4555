/*
 * Primes are found by trial division over odd numbers, and the triangular-number functions work in
 * 64 bits before narrowing. The angle and distance functions compute in floating point and
 * truncate, their Point forms passing h as x and v as y. ApproachAngle and CalcRotation stay in
 * integers and take the size of the circle from the caller.
 */
#include "engine/math/math_utils.h"

#include <cmath>
#include <cstdlib>

bool IsPrime(uint32_t x) {
    if (x == 2) return true;
    if (x < 2 || x % 2 == 0) return false;
    // The 64-bit divisor keeps d * d from wrapping: for x near 2^32 the loop ends only on 65537
    // squared, which does not fit in 32 bits.
    for (uint64_t d = 3; d * d <= x; d += 2) {
        if (x % d == 0) return false;
    }
    return true;
}

uint32_t FindPrime(uint32_t n) {
    if (n <= 2) return 2;
    for (uint64_t candidate = n | 1u; candidate <= UINT32_MAX; candidate += 2) {
        if (IsPrime(uint32_t(candidate))) return uint32_t(candidate);
    }
    return 0;
}

int32_t SlowSqrt(int32_t n) {
    if (n <= 0) return 0;
    constexpr int kRounds = 20;
    // r never reaches 0: from r >= 1 the next r is at least 1.
    int32_t r = 10000;
    int round = 0;
    // While r exceeds n, n / r is 0 and a round only halves r.
    for (; round < kRounds && r > n; round++) r >>= 1;
    // The rounds left are answered without making them once r settles: on
    // a value that every later round gives again, or (one less than a
    // square) on a pair of values the rounds take in turn.
    int32_t previous = 0;
    for (; round < kRounds; round++) {
        const int32_t next = (r + n / r) >> 1;
        if (next == r) return r;
        // An even number of remaining rounds ends on next again. For n = 8 the pair is 3 and 2 and
        // the answer is 3, so the result is not always the root rounded down.
        if (next == previous) return (kRounds - round - 1) % 2 == 0 ? next : r;
        previous = r;
        r = next;
    }
    return r;
}

int32_t SummationAmount(int32_t n) {
    const int64_t magnitude = std::llabs(int64_t(n));
    // The estimate only has to be close, as the loops settle it in integers: 7 gives 3, whose sum
    // 6 is too small, so c becomes 4.
    int64_t c = int64_t((std::sqrt(8.0 * double(magnitude) + 1.0) - 1.0) / 2.0);
    while (c * (c + 1) / 2 < magnitude) c++;
    while (c > 0 && (c - 1) * c / 2 >= magnitude) c--;
    return int32_t(n < 0 ? -c : c);
}

int32_t SummationTotal(int32_t n) {
    const int64_t magnitude = std::llabs(int64_t(n));
    const int64_t total = magnitude * (magnitude + 1) / 2;
    return int32_t(uint32_t(n < 0 ? -total : total));
}

float calcAngle(float x1, float y1, float x2, float y2) {
    if (x1 == x2) {
        if (y1 > y2) return 270;
        if (y1 < y2) return 90;
    } else if (y1 == y2) {
        return x1 < x2 ? 0 : 180;
    }
    // The swapped arguments measure from +y toward -x, hence the 90 added below: (0, 0) to (-10,
    // 10) is about 45 here and 135 in the end.
    float a = float(std::atan2(double(x1 - x2), double(y2 - y1)));
    if (a < 0) a = float(double(a) + 6.28318);
    a = float(57.295827908797776 * double(a));
    float angle = 90.0f + a;
    while (angle >= 360.0f) angle -= 360.0f;
    return angle;
}

int16_t AngleFromCoords_Slow(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    return int16_t(calcAngle(x1, y1, x2, y2));
}

int16_t AngleFromPoints_Slow(Point a, Point b) { return AngleFromCoords_Slow(a.h, a.v, b.h, b.v); }

int16_t DistFromCoords_Slow(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const double dx = double(x2) - x1;
    const double dy = double(y2) - y1;
    return int16_t(int32_t(std::sqrt(dx * dx + dy * dy)));
}

int16_t DistFromPoints_Slow(Point a, Point b) { return DistFromCoords_Slow(a.h, a.v, b.h, b.v); }

int16_t ApproachAngle(int16_t a, int16_t b, int16_t full) {
    if (a == b) return 0;
    int32_t d = int32_t(a) - b;
    // For angles within 0 to full - 1 one correction is enough: 10 to 350 of 360 gives -340, then
    // 20, answered as -20. An exact half turn comes out positive.
    if (d >= full) d -= full;
    if (d < 0) d += full;
    return int16_t(d < full / 2 ? -d : full - d);
}

void CalcRotation(int16_t angle, int16_t full, int16_t* subAngle, uint8_t* flip, uint8_t* secondFlip,
                  int8_t* quarterTurns) {
    const int32_t c = angle;
    const int32_t d = full;
    const int32_t e = d / 8, q = d / 4, h = d / 2, t = 3 * q;
    int32_t sub = 0, mirrored = 0, turns = 0;
    if (c < 0 || c >= d) {
        // outside the circle: all zeros
    } else if (c <= e) {
        sub = c;
    } else if (c < q) {
        // Of 16 directions, 3 lands here: sub-angle 1, mirrored, one quarter turn.
        sub = q - c, mirrored = 1, turns = 1;
    } else if (c <= q + e) {
        sub = c - q, turns = 1;
    } else if (c < h) {
        sub = h - c, mirrored = 1;
    } else if (c <= h + e) {
        sub = c - h, turns = 2;
    } else if (c < t) {
        sub = t - c, mirrored = 1, turns = 3;
    } else if (c <= t + e) {
        sub = c - t, turns = 3;
    } else {
        sub = d - c, mirrored = 1, turns = 2;
    }
    *subAngle = int16_t(sub);
    *flip = uint8_t(mirrored);
    *secondFlip = 0;
    *quarterTurns = int8_t(turns);
}
