/*
 * Runs the bucket under trapNum through frames 0 to 6 and back, one frame a call. The single WATER
 * sprite ties the two halves together: it is started on the way up, and the bucket stays tipped
 * until it is off again.
 */
#include "engine/levels/piece_updates.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/trap_roles.h"
#include "game/objects/traps.h"

namespace {
constexpr int8_t kHookLayer = 7;
constexpr int8_t kTipped = 6, kPouring = 2;
constexpr uint16_t kHookLeft = rule_piece::kBucketHandle, kHookRight = kHookLeft + 1;
constexpr int8_t kHalfSeen = 16;

// The water pours from the bucket's lip, half transparent.
void StartWater(const SpriteVT& bucket) {
    // WATER is one shared sprite, so it is cleared before use. It takes the bucket's sheet, which
    // may be a dragon's.
    WATER.Reset();
    StartAction(WATER, action::bulkwater);
    RefitCentred(WATER);
    CentreWithParts(WATER, CentreH(bucket.base.rect), int16_t(bucket.base.rect.top + 11));
    WATER.Activate();
    WATER.color.alpha = kHalfSeen;
    WATER.base.sheet = bucket.base.sheet;
}
}  // namespace

void MoveBucket() {
    SpriteVT& bucket = TRAP[uint32_t(trapNum)];
    if (trap::Timer2(bucket) > 0) {
        trap::Timer2(bucket)--;
        return;
    }
    int8_t& step = bucket.base.step;
    if (bucket.animDir == 1) {
        if (step <= kTipped - 1) {
            if (step == 0) PlaySound_RU3(&bucketSND[0], NextChanRU3(), &bucket.base.drawRect, 255, 60, 0);
            step++;
            RefitCentred(bucket);
        }
        if (step == kTipped) {
            trap::Timer2(bucket) = 0;
            bucket.animDir = -1;
        }
        // This stands in the tipping branch, so passing frame 2 on the way back does not pour
        // again.
        if (step == kPouring && !WATER.base.on) StartWater(bucket);
    } else if (bucket.animDir == -1 && step > 0 && !WATER.base.on) {
        if (step == kTipped) PlaySound_RU3(&bucketSND[1], NextChanRU3(), &bucket.base.drawRect, 255, 60, 0);
        step--;
        RefitCentred(bucket);
        // Upright again, the trap frees its slot, puts the full hook's two pieces back at the
        // remembered cell and clears the pouring flag.
        if (step == 0) {
            bucket.base.on = 0;
            SetUpdatePiece(kHookLayer, trap::Cell(bucket), kHookLeft);
            SetUpdatePiece(kHookLayer, trap::Cell(bucket) + 1, kHookRight);
            levelEXTRA.levelFlag7 = 0;  // bucketPouring
        }
    }
}
