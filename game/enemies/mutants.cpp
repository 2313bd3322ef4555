#include "game/enemies/mutants.h"

#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/objects/floor_fitting.h"

bool NewMutant(int16_t h, int16_t v, int8_t generator, int16_t type, uint8_t onFloor) {
    SpriteVT* mutant = TakeEffectSlot(MUTANT, mutantNum, type);
    if (!mutant) return false;
    CentreOnFrame(*mutant, h, v);
    if (onFloor && type == action::mutwalk) AdjustSpriteToFloor(mutant, 0, 0);
    mutant->facing = 1;
    mutant->byteJ = 1;  // kind: one hop after the first wave
    mutant->byteP = 1;  // alive
    if (generator >= 0 && uint32_t(generator) < GENER.Size()) {
        Generator& gen = GENER[uint32_t(generator)];
        mutant->generator = generator;
        mutant->short11 = gen.spawnH;  // spawnH
        mutant->short12 = gen.spawnV;  // spawnV
        gen.live++;
    }
    mutant->Activate();
    return true;
}

void MoveMutants() {}
void AnimateMutants() {}
