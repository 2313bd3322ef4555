/*
 * Orders clock times as tuples and converts between seconds and game steps.
 */
#include "game/core/game_time.h"

#include <tuple>

#include "engine/math/number_utils.h"

namespace {
std::tuple<int8_t, int8_t, int8_t> Fields(const Time& t) { return {t.hour, t.minute, t.second}; }
}  // namespace

bool operator<(const Time& a, const Time& b) { return Fields(a) < Fields(b); }
bool operator>=(const Time& a, const Time& b) { return Fields(a) >= Fields(b); }

int16_t GameSecs(float seconds) {
    const float steps = seconds * 60.0f / 4.0f;
    // The unsigned casts keep the low 16 bits: 5000 s is 75000 steps, which comes out as 9464.
    return int16_t(uint16_t(uint32_t(TruncateToInt32(steps))));
}

// The integer division drops the remainder before the conversion to float.
float DelaySecs(int32_t steps) { return float(steps / 15); }
