/*
 * Spawns a centred row of falling pieces in the EXTRA pool from the platform's rectangle, and
 * leaves the platform itself unchanged.
 */
#include "game/objects/platform_crush.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"

int16_t DoPlatformCrush(SpriteVT* platform) {
    const Rect& r = platform->base.rect;
    const bool narrow = r.right - r.left < 48;
    const int16_t n = narrow ? 3 : 4, spacing = narrow ? 12 : 13;
    // Three pieces centre at -10, +2 and +14 from the platform's middle; four centre at -18, -5,
    // +8 and +21.
    const int16_t first = int16_t(CentreH(r) - n * spacing / 2 + 8);
    for (int16_t i = 0; i < n; i++) {
        SpriteVT* piece = TakeEffectSlot(EXTRA, extraNum, action::platcrush);
        if (!piece) continue;
        CentreWithParts(*piece, int16_t(first + spacing * i), CentreV(r));
        piece->Activate();
        piece->speedH = 0;
        piece->speedV = int32_t(RandomOf(3)) + 1;
        piece->base.flipH = int16_t(RandomOf(2));
    }
    return 0;
}
