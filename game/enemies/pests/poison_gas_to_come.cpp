/*
 * Takes a free slot in the boss-power pool, centres one smoke cloud there and activates it,
 * ignoring direction and mode.
 */
#include "game/enemies/pests/poison_gas_to_come.h"

#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"

void DoPoisonGas(int16_t h, int16_t v, int8_t, uint8_t) {
    SpriteVT* cloud = TakeEffectSlot(BOSSPOW, bossPowNum, action::smokecloud);
    if (!cloud) return;
    CentreOnFrame(*cloud, h, v);
    cloud->Activate();
}
