/*
 * Walks the TORCH pool from its last slot down with the shared torchNum, which is left at -1
 * afterwards.
 */
#include "game/objects/torches.h"

#include "game/core/pools.h"

void AnimateTorches() {
    for (torchNum = int8_t(TORCH.Size() - 1); torchNum >= 0; torchNum--) {
        SpriteVT& torch = TORCH[uint32_t(torchNum)];
        if (!torch.base.on) continue;
        if (torch.timer != 0)
            torch.timer--;
        else
            torch.base.step = torch.base.step > 2 ? int8_t(0) : int8_t(torch.base.step + 1);
    }
}
