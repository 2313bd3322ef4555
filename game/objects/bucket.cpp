/*
 * Swaps the hanging bucket's pieces for a live trap, which MoveBucket then tips and turns back
 * into pieces. The slot is taken first, so a full pool leaves the level untouched.
 */
#include "game/objects/bucket.h"

#include "engine/levels/level.h"
#include "engine/levels/piece_updates.h"
#include "engine/math/geometry.h"
#include "game/bosses/boss.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/objects/trap_roles.h"

namespace {
constexpr int8_t kHookLayer = 7;
constexpr uint16_t kEmptyHookLeft = 2700, kEmptyHookRight = 2701;
}  // namespace

void DoBucket(int32_t cell) {
    SpriteVT* bucket = TakeEffectSlot(TRAP, trapNum, action::bucket);
    if (!bucket) return;
    SetUpdatePiece(kHookLayer, cell, kEmptyHookLeft);
    SetUpdatePiece(kHookLayer, cell + 1, kEmptyHookRight);
    const Rect r = mainLEVEL.GetPieceRect(cell);
    RefitCentred(*bucket);
    CentreWithParts(*bucket, int16_t(CentreH(r) + 16), int16_t(CentreV(r) - 4));
    bucket->Activate();
    // Direction 1 and no delay let MoveBucket tip it on its next call; the cell is kept so that it
    // knows where to put the pieces back.
    bucket->animDir = 1;
    trap::Timer2(*bucket) = 0;
    trap::Cell(*bucket) = cell;
    bucket->base.flipH = 0;
    // The first dragon found from the top slot down, awake or asleep, lends its sheet; without one
    // the sheet stays as it was.
    for (uint32_t i = BOSS.Size(); i-- > 0;) {
        const Boss& boss = BOSS[i];
        if (boss.base.on && (boss.base.action == action::dragon || boss.base.action == action::dragsleep)) {
            bucket->base.sheet = boss.base.sheet;
            break;
        }
    }
}
