#include "game/core/game_time.h"

#include <tuple>

namespace {
std::tuple<int8_t, int8_t, int8_t> Fields(const Time& t) { return {t.hour, t.minute, t.second}; }
}  // namespace

bool operator<(const Time& a, const Time& b) { return Fields(a) < Fields(b); }
bool operator>=(const Time& a, const Time& b) { return Fields(a) >= Fields(b); }

int16_t GameSecs(float seconds) {
    const float steps = seconds * 60.0f / 4.0f;
    return int16_t(int32_t(steps));
}

float DelaySecs(int32_t steps) { return float(steps / 15); }
