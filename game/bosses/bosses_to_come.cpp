/*
 * A knife that meets a wall takes its sticking action and loses all speed; a call for dragon fire
 * is just traced, and AnimateKnife does nothing.
 */
#include "game/bosses/bosses_to_come.h"

#include "engine/core/call_trace.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"

void DoDragonFire(int16_t, int16_t, int8_t, uint8_t) { TraceCall("DoDragonFire"); }

void StickKnife() {
    SpriteVT& knife = BOSSPOW[uint32_t(bossPowNum)];
    StartAction(knife, action::knifestick);
    knife.speedH = knife.speedV = 0;
}

void AnimateKnife() {}
