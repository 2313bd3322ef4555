// The fire particles' spawner and the black knight's knives, built beside
// the bosses: until they come, the least that lets the bosses run.
#pragma once

#include <cstdint>

// Fire particles from (h, v) toward dir: none yet; the call goes to the
// call trace.
void DoDragonFire(int16_t h, int16_t v, int8_t dir, uint8_t flag);
// The knife BOSSPOW[bossPowNum] sticks in the wall it met: it stops.
void StickKnife();
// The knife BOSSPOW[bossPowNum] spins while it falls: not yet.
void AnimateKnife();
