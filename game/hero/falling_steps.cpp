#include "game/hero/falling_steps.h"

#include <algorithm>

#include "game/core/globals.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_standing.h"

namespace {
constexpr int32_t kFallAcceleration = 12;
constexpr int32_t kFallSpeedLimit = 48;
}  // namespace

void HeroSteps_Fall() {
    HERO.speedV = std::min(HERO.speedV + kFallAcceleration, kFallSpeedLimit);
    if (HERO.speedV > 0 && HeroCheckFloors(0, 6, 0, 1) && HERO.byteP) HeroStand();
}

void HeroSteps_Walls() { HeroStand(); }
