#include "game/hero/falling_steps.h"

#include <algorithm>

#include "game/core/globals.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animators.h"
#include "game/hero/hero_standing.h"

namespace {
constexpr int32_t kFallAcceleration = 12;
constexpr int32_t kFallSpeedLimit = 48;
}  // namespace

// A hero lying on a floor stands up without the fall speed: kept, it would
// carry him on down through the floor.
void HeroSteps_Fall() {
    HERO.speedV = std::min(HERO.speedV + kFallAcceleration, kFallSpeedLimit);
    if (HERO.speedV > 0 && HeroCheckFloors(0, 6, 0, 1) && HERO.byteP) {
        HeroStand();
        HERO.speedV = 0;
    }
}

// Until the wall and head steps are built, a hard hit against a wall stays
// in its first frame and a blow to the head drops from its second, until the
// motion step lands him (the landing stops his fall); after a landing, and
// at once after a bump, he stands. Standing him in mid-air would leave his
// fall speed to carry him through the floor.
void HeroSteps_Walls() {
    Hero& h = HERO;
    if (h.base.action == act::hithead) {
        if (h.base.step == 0) StepTo(h, 1, 0, FitV::bottom);
        return;
    }
    if (h.base.action == act::hitwall && h.base.step == 0) return;
    HeroStand();
}
